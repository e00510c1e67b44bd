// The buffered scene box: shows its scene picture, which the window draws
// into between two repaints (or copies in), so the screen never sees a
// half-drawn scene. The scene is opaque: alpha is not looked at when it is
// shown. Mouse events are left to the window, which handles presses, moves
// and releases on the car itself.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class SceneBox : public QWidget {
    Q_OBJECT
public:
    explicit SceneBox(QWidget *parent = nullptr);

    // Copies image into the buffer, pixel for pixel without blending, and repaints.
    void setBuffer(const QImage &image);
    // The same for the part changed of an image of the buffer's size and format (all of it otherwise).
    void setBuffer(const QImage &image, const QRegion &changed);
    const QImage &buffer() const { return m_buffer; }
    // The picture to draw the scene into, kept from frame to frame; after
    // drawing, shown() names the device pixels that changed and repaints them.
    QImage &picture() { return m_buffer; }
    void shown(const QRegion &changed);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_buffer;
};
