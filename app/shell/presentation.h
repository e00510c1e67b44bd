// The content shown at another size: a view that holds the window's content
// (TForm1) and scales it uniformly, for a projector or a small screen. The
// content keeps its own layout and logical pixels; only the view's transform
// changes, and the content draws its pictures at the matching device pixel
// ratio, so text, lines and pictures stay sharp at any size.
#pragma once

#include <QGraphicsView>

#include <functional>
#include <vector>

class QGraphicsProxyWidget;
class TForm1;

// The sizes of Ansicht → Größe, smallest first.
inline constexpr qreal PresentationSizes[] = {1.0, 1.25, 1.5, 2.0};

// What the window adds to its content at a factor: the frame, and the menu and
// status bars, which grow with the content at a presentation size.
using ChromeAt = std::function<QSize(qreal factor)>;

// The window at a size: the content scaled by factor (rounded as the view rounds
// it) and the chrome around it at that factor.
QSize WindowAtSize(qreal factor, QSize content, const ChromeAt &chrome);
// The largest factor at which the window fits into available (the screen's
// available area); 0 where the chrome alone does not.
qreal FittingFactor(QSize available, QSize content, const ChromeAt &chrome);
// The sizes of the menu at which the window fits into available, smallest first;
// 100 % is always among them. An empty available area holds every size.
std::vector<qreal> OfferedSizes(QSize available, QSize content, const ChromeAt &chrome);
// The size shown for the chosen one: the chosen size where it fits, else the
// largest offered below it; 100 % where it fits the screen, else shrunk to the
// largest factor that fits.
qreal FittedSize(qreal chosen, QSize available, QSize content, const ChromeAt &chrome);

// A chrome that stays the same at every factor.
inline ChromeAt FixedChrome(QSize chrome)
{
    return [chrome](qreal) { return chrome; };
}

class PresentationView : public QGraphicsView {
    Q_OBJECT
public:
    // Takes content in; it must have no parent.
    PresentationView(TForm1 *content, QWidget *parent = nullptr);
    // Gives the content back, without a parent. A view deleted without giving it
    // back deletes the content with it.
    TForm1 *release();
    ~PresentationView() override;

    // A fixed factor (1.25 for 125 %), or 0: the largest that fits the view.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    // The factor in effect now.
    qreal factor() const { return transform().m11(); }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The content grown or shrunk (the acceleration view on or off): the scene,
    // the view's size and its factor follow it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    TForm1 *m_content = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    qreal m_zoom = 1;
};
