// The content shown at another size: a view that holds the window's content
// (TForm1) and scales it uniformly, for a projector or a small screen. The
// content keeps its own layout and logical pixels; only the view's transform
// changes, and the content draws its pictures at the matching device pixel
// ratio, so text, lines and pictures stay sharp at any size.
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;
class TForm1;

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

private:
    void apply();

    TForm1 *m_content = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    qreal m_zoom = 1;
};
