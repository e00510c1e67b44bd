// The paint box of one diagram (sbox, vbox, abox): a widget that keeps its
// visible surface as an image, so a repaint is one copy of the off-screen
// picture and a rubber band can be drawn onto the surface alone. The window
// routes the mouse events; the box only asks for move events without a button.
#pragma once

#include <QImage>
#include <QWidget>

class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Copies picture onto the surface at (0, 0), clipped to the box.
    void showImage(const QImage &picture);
    // A 1-px line on the surface only, end point unpainted.
    void drawLine(int x0, int y0, int x1, int y1, QRgb colour);
    // Always the size of the widget (at least 1 x 1).
    const QImage &surface() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A hidden widget gets its resize event only when shown, so the surface
    // follows the size on every access instead.
    void fitSurface() const;

    mutable QImage m_surface;
};
