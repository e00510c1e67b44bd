// The window's presentation size: 100 % to 200 %, full screen, and shrunk to
// fit a screen smaller than the window.
#include "mainwindow.h"

#include "presentation.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>
#include <utility>

qreal MainWindow::presentationFactor() const { return m_view ? m_view->factor() : 1.0; }

void MainWindow::showAtSize(qreal zoom)
{
    m_zoom = zoom;
    m_fit = false;
    if (isFullScreen())
        setFullScreen(false);
    else
        applyPresentation();
}

void MainWindow::stepSize(int steps)
{
    static constexpr std::pair<qreal, const char *> Sizes[] = {
        {1.0, "actionSize100"}, {1.25, "actionSize125"}, {1.5, "actionSize150"}, {2.0, "actionSize200"}};
    int at = 0;
    for (int k = 0; k < 4; ++k)
        if (Sizes[k].first <= m_zoom)
            at = k;
    const int to = std::clamp(at + steps, 0, 3);
    if (QAction *a = action(QString::fromLatin1(Sizes[to].second)))
        a->trigger(); // the menu shows the size, too
}

void MainWindow::setFullScreen(bool on)
{
    if (QAction *a = action(QStringLiteral("actionFullScreen")))
        a->setChecked(on);
    if (on) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        m_normalGeometry = geometry();
        showFullScreen();
    } else {
        showNormal();
    }
    applyPresentation();
    // Also where no window manager places the window.
    if (on && screen())
        setGeometry(screen()->geometry());
    else if (!on && m_normalGeometry.isValid())
        move(m_normalGeometry.topLeft());
}

void MainWindow::applyPresentation()
{
    const bool fitting = isFullScreen() || (windowState() & Qt::WindowFullScreen) || m_fit;
    const qreal zoom = fitting ? 0.0 : m_zoom;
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
}
