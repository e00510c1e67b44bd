// The window's presentation size: 100 % to 200 %, full screen, and shrunk to
// fit a screen smaller than the window. Every size fits the screen's available
// area: a size that would not is not offered, and where the content grows (the
// acceleration view) or the screen changes, the size falls back to the largest
// that fits; full screen and the shrunk window fit the content anew.
#include "mainwindow.h"

#include "presentation.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <utility>

qreal MainWindow::presentationFactor() const { return m_view ? m_view->factor() : 1.0; }

void MainWindow::showAtSize(qreal zoom)
{
    m_sizeToScreen = false;
    showSize(zoom);
}

void MainWindow::chooseSize(qreal zoom)
{
    m_sizeToScreen = true;
    showSize(zoom);
}

void MainWindow::showSize(qreal zoom)
{
    m_zoom = zoom;
    m_fit = false;
    if (isFullScreen() || m_fullScreen)
        setFullScreen(false);
    else
        applyPresentation();
}

namespace {

// The menu entries of PresentationSizes, in its order.
constexpr const char *SizeActions[] = {"actionSize100", "actionSize125", "actionSize150", "actionSize200"};
static_assert(std::size(SizeActions) == std::size(PresentationSizes), "one entry for each size");

} // namespace

QSize MainWindow::availableArea() const
{
    if (!m_screen.isEmpty())
        return m_screen;
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    return on ? on->availableGeometry().size() : QSize();
}

QFont MainWindow::chromeFont(qreal factor) const
{
    QFont font = m_baseFont;
    if (factor == 1.0)
        return font;
    if (m_baseFont.pointSizeF() > 0)
        font.setPointSizeF(m_baseFont.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, qRound(m_baseFont.pixelSize() * factor)));
    return font;
}

QSize MainWindow::chromeAt(qreal factor) const
{
    // Below 100 % the bars keep their size: shrunk, their texts could no longer be read.
    const QFont font = chromeFont(std::max<qreal>(1.0, factor));
    const auto barAt = [&font](const QWidget *bar) {
        // The bar's margins stay, its line of text grows.
        return bar->sizeHint().height() - QFontMetrics(bar->font()).height() + QFontMetrics(font).height();
    };
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    return frame + QSize(0, barAt(menuBar()) + barAt(statusBar()));
}

ChromeAt MainWindow::chrome() const
{
    return [this](qreal factor) { return chromeAt(factor); };
}

void MainWindow::scaleChrome(qreal factor)
{
    factor = std::max<qreal>(1.0, factor);
    if (factor == m_chromeFactor)
        return;
    m_chromeFactor = factor;
    // The menus, the bars, the tooltips and every dialog grow with the content; the
    // content keeps the font it has, scaled as a whole by the view.
    const QFont font = chromeFont(factor);
    for (const char *kind : {"QMenuBar", "QMenu", "QStatusBar", "QDialog"})
        QApplication::setFont(font, kind);
    QToolTip::setFont(font);
    // The menus, windows of their own, take the font of their kind only when they
    // resolve their font anew.
    for (QMenu *menu : findChildren<QMenu *>())
        if (!menu->testAttribute(Qt::WA_SetFont))
            menu->setFont(QFont());
}

void MainWindow::stepSize(int steps)
{
    const std::vector<qreal> offered = OfferedSizes(availableArea(), m_form->size(), chrome());
    const qreal shown = FittedSize(m_zoom, availableArea(), m_form->size(), chrome());
    const int count = int(std::size(PresentationSizes));
    int at = 0;
    for (int k = 0; k < count; ++k)
        if (PresentationSizes[k] <= shown)
            at = k;
    // To the next size the screen holds; at the ends, or with none beyond, the size stays.
    for (int to = at + steps; to >= 0 && to < count; to += steps > 0 ? 1 : -1)
        if (std::find(offered.begin(), offered.end(), PresentationSizes[to]) != offered.end()) {
            if (QAction *a = action(QString::fromLatin1(SizeActions[to])))
                a->trigger(); // the menu shows the size, too
            return;
        }
}

void MainWindow::updateOfferedSizes()
{
    const std::vector<qreal> offered = OfferedSizes(availableArea(), m_form->size(), chrome());
    const qreal shown = FittedSize(m_zoom, availableArea(), m_form->size(), chrome());
    for (size_t k = 0; k < std::size(PresentationSizes); ++k) {
        QAction *a = action(QString::fromLatin1(SizeActions[k]));
        if (!a)
            continue;
        a->setEnabled(std::find(offered.begin(), offered.end(), PresentationSizes[k]) != offered.end());
        // Out of full screen the menu shows the size in effect (100 % also where it is shrunk).
        const bool inEffect = PresentationSizes[k] == shown || (k == 0 && shown < 1.0);
        if (inEffect && m_sizeToScreen && !m_fullScreen && !m_fit)
            a->setChecked(true);
    }
}

void MainWindow::scheduleRefit()
{
    if (m_refitPending)
        return;
    m_refitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refitPending = false;
            applyPresentation();
        },
        Qt::QueuedConnection);
}

void MainWindow::setFullScreen(bool on)
{
    m_fullScreen = on;
    if (QAction *a = action(QStringLiteral("actionFullScreen")))
        a->setChecked(on);
    if (on) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        // The fixed size of the window at a size would hold the full screen to it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_normalGeometry = geometry();
        showFullScreen();
    } else {
        showNormal();
        // Also where no window manager places the window; the presentation below moves it
        // back onto the screen where the content grew meanwhile.
        if (m_normalGeometry.isValid())
            move(m_normalGeometry.topLeft());
    }
    applyPresentation();
    if (on && screen())
        setGeometry(screen()->geometry());
}

void MainWindow::applyPresentation()
{
    // Full screen as asked for, not as the window's state says for a moment while it changes.
    const bool fitting = m_fullScreen || isFullScreen() || m_fit;
    // A size the screen does not hold falls back to the largest that it does.
    const qreal zoom = fitting          ? 0.0
                       : m_sizeToScreen ? FittedSize(m_zoom, availableArea(), m_form->size(), chrome())
                                        : m_zoom;
    // Full screen holds the bars as well: the factor that fits both is theirs.
    const QSize whole = screen() ? screen()->geometry().size() : QSize();
    scaleChrome(!fitting ? zoom
                : m_fit  ? 1.0
                         : FittingFactor(m_screen.isEmpty() ? whole : m_screen, m_form->size(), [this](qreal f) {
                               return chromeAt(f) - (frameGeometry().size() - geometry().size());
                           }));
    // The focus stays where it was inside the content.
    QWidget *focused = QApplication::focusWidget();
    if (!m_form->isAncestorOf(focused))
        focused = m_form->focusWidget();
    if (zoom == 1.0) {
        if (m_view) {
            takeCentralWidget();
            TForm1 *content = m_view->release();
            delete m_view;
            m_view = nullptr;
            setCentralWidget(content);
            content->show();
        }
    } else {
        if (!m_view) {
            takeCentralWidget();
            m_form->setParent(nullptr);
            m_view = new PresentationView(m_form);
            setCentralWidget(m_view);
            m_view->show(); // now, not later: the focus goes into it below
        }
        m_view->setZoom(zoom);
    }
    layout()->setSizeConstraint(fitting ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (fitting) { // the fixed size the window had no longer holds it
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (isVisible() && screen()) {
        // Grown, the window moves back onto the screen where it would stick out.
        layout()->activate();
        const QRect room = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const QPoint to(std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                        std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
        if (to != frame.topLeft())
            move(to);
    }
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    updateOfferedSizes();
}
