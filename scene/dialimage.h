// A dial display: its face picture, unscaled at the top-left corner, blended
// over the window colour, with a transparent layer of moving parts on top.
#pragma once

#include <QImage>
#include <QWidget>

class DialImage : public QWidget {
    Q_OBJECT
public:
    explicit DialImage(QWidget *parent = nullptr);

    void setFace(const QImage &face);
    const QImage &face() const { return m_face; }

    // Copies the layer (straight-alpha or premultiplied ARGB32, placed at (0, 0)) and repaints
    // where it differs from the last one. Until the first layer is set the display shows the bare face.
    void setLayer(const QImage &layer);
    const QImage &layer() const { return m_layer; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QImage m_face;
    QImage m_layer;
    // What is painted, ready for the screen: the face over the window colour,
    // and the layer premultiplied; both made when they change, not per paint.
    QImage m_base;
    QImage m_shownLayer;
};
