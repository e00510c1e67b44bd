// The scaling view of the content.
#include "presentation.h"

#include "tform1.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

#include <algorithm>

QSize WindowAtSize(qreal factor, QSize content, const ChromeAt &chrome)
{
    return (QSizeF(content) * factor).toSize() + chrome(factor);
}

qreal FittingFactor(QSize available, QSize content, const ChromeAt &chrome)
{
    if (content.isEmpty())
        return 0;
    const auto fitting = [&](QSize around) {
        const QSize room = available - around;
        if (room.width() <= 0 || room.height() <= 0)
            return 0.0;
        return std::min(qreal(room.width()) / content.width(), qreal(room.height()) / content.height());
    };
    // The chrome grows with the factor: the factor that fits the chrome at 100 %
    // is too large by what the chrome grew; fitted again to the chrome it has
    // there, it fits, since a smaller factor has no larger chrome.
    const qreal first = fitting(chrome(1.0));
    if (first <= 0)
        return 0;
    return fitting(chrome(first));
}

std::vector<qreal> OfferedSizes(QSize available, QSize content, const ChromeAt &chrome)
{
    std::vector<qreal> offered;
    for (const qreal size : PresentationSizes) {
        const QSize window = WindowAtSize(size, content, chrome);
        if (size == 1.0 || available.isEmpty()
            || (window.width() <= available.width() && window.height() <= available.height()))
            offered.push_back(size);
    }
    return offered;
}

qreal FittedSize(qreal chosen, QSize available, QSize content, const ChromeAt &chrome)
{
    qreal size = 1.0;
    for (const qreal offered : OfferedSizes(available, content, chrome))
        if (offered <= chosen)
            size = offered;
    if (size == 1.0 && !available.isEmpty()) {
        const QSize window = WindowAtSize(1.0, content, chrome);
        if (window.width() > available.width() || window.height() > available.height()) {
            // Shrunk, a pixel less than the exact factor, so that rounding keeps it inside.
            const qreal fitting = FittingFactor(available, content, chrome);
            const qreal margin = 1.0 / std::max(content.width(), content.height());
            return std::max(0.1, fitting - margin);
        }
    }
    return size;
}

PresentationView::PresentationView(TForm1 *content, QWidget *parent)
    : QGraphicsView(parent), m_content(content)
{
    setObjectName(QStringLiteral("presentation"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setBackgroundBrush(content->palette().color(QPalette::Window));
    auto *scene = new QGraphicsScene(this);
    content->installEventFilter(this);
    content->move(0, 0); // it may come from below a menu bar; in the scene it starts at the origin
    m_proxy = scene->addWidget(content);
    m_proxy->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(content->size())));
    setScene(scene);
    apply();
}

// Still holding the content, the view goes with it: the scene deletes the proxy,
// and the proxy the widget it holds.
PresentationView::~PresentationView() = default;

TForm1 *PresentationView::release()
{
    TForm1 *content = m_content;
    if (!content)
        return nullptr;
    m_content = nullptr;
    content->removeEventFilter(this);
    m_proxy->setWidget(nullptr); // hands the widget back as a hidden window of its own
    content->setPresentationScale(1.0);
    return content;
}

void PresentationView::setZoom(qreal zoom)
{
    m_zoom = zoom;
    updateGeometry();
    apply();
}

QSize PresentationView::sizeHint() const
{
    if (!m_content || m_zoom <= 0)
        return QGraphicsView::sizeHint();
    return (QSizeF(m_content->size()) * m_zoom).toSize();
}

void PresentationView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_zoom <= 0)
        apply();
}

bool PresentationView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize && scene()) {
        scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_content->size())));
        // The proxy keeps the size limits it read before; a fixed size that grew
        // would be cut to the old one.
        m_proxy->setMinimumSize(m_content->size());
        m_proxy->setMaximumSize(m_content->size());
        m_proxy->resize(m_content->size());
        updateGeometry();
        apply();
    }
    return QGraphicsView::eventFilter(watched, event);
}

void PresentationView::apply()
{
    if (!m_content)
        return;
    const QSizeF content(m_content->size());
    qreal factor = m_zoom;
    if (factor <= 0) {
        const QSizeF room(viewport()->size());
        factor = std::max(0.1, std::min(room.width() / content.width(), room.height() / content.height()));
    }
    if (transform().m11() != factor) {
        setTransform(QTransform::fromScale(factor, factor));
        m_content->setPresentationScale(factor);
    }
    centerOn(content.width() / 2, content.height() / 2);
}
