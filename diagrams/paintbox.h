// The paint box of one diagram (sbox, vbox, abox): a widget that shows its
// picture. The window paints into the picture directly and names the box that
// changed, so a run that only moves the marker repaints a few dozen pixels. A
// rubber band is drawn onto a copy of the picture, never into it. The window
// routes the mouse events; the box only asks for move events without a button.
//
// A picture may carry a device pixel ratio; it is then laid onto the screen
// pixel for pixel, and boxes are still given in the widget's logical pixels.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Shows picture (shared, not copied); a rubber band goes.
    void showImage(const QImage &picture);
    // The picture to paint into; at ratio 1 always the size of the widget (at least 1 x 1).
    QImage &picture();
    const QImage &picture() const;
    // After painting into picture(): repaints the box changed (all of it when empty); a rubber band goes.
    void shown(const QRegion &changed = {});
    // A 1-px line over the picture until the next change, end point unpainted.
    void drawLine(int x0, int y0, int x1, int y1, QRgb colour);
    bool hasBand() const { return !m_band.isNull(); }
    // What the box shows: the picture, with the rubber band when one is drawn.
    const QImage &surface() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A hidden widget gets its resize event only when shown, so the picture
    // follows the size on every access instead. A resize alone makes no new
    // picture: at start the window hands each box its first diagram before any
    // pixel is needed, and a white picture made for the new size would be
    // thrown away unseen.
    void fitPicture() const;

    mutable QImage m_picture;
    QImage m_band; // the picture with a rubber band on it; null without one
};
