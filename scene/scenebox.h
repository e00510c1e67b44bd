// The buffered scene box: shows a copy of the rendered scene image, so the
// screen never sees a half-drawn scene. The scene is opaque: alpha is not
// looked at when it is shown. Mouse events are left to the window,
// which handles presses, moves and releases on the car itself.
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

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_buffer;
};
