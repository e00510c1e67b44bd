// The vertical gauge bar beside each diagram: an integer position from -75 at
// the top to 75 at the bottom, moved with the mouse by dragging its handle,
// paging on its track or stepping with its arrow buttons. It tells about a
// press before it reacts to it, so a listener sees the position from before
// the press, and it never takes the keyboard focus.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

class GaugeBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Minimum = -75;
    static constexpr int Maximum = 75;
    static constexpr int PageStep = 10;

    explicit GaugeBar(QWidget *parent = nullptr);

    int position() const { return m_position; }
    // Clamps p to -75..75; emits changed() only when the position moves.
    void setPosition(int p);

    // Geometry of the parts, in widget pixels.
    QRect upArrowRect() const;
    QRect downArrowRect() const;
    QRect trackRect() const;
    QRect handleRect() const;

    QSize sizeHint() const override;

signals:
    void changed(int position);
    // Emitted for any button, before the bar handles the press.
    void mouseDown();
    // Emitted for any button, after the bar has handled the release.
    void mouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class Action { None, Drag, StepUp, StepDown, PageUp, PageDown };

    int arrowLength() const;
    int handleLength() const;
    int travel() const;
    int positionForHandleTop(int top) const;
    // Performs the held action once; returns false when it has nothing more to do.
    bool performAction();
    void stopAction();

    int m_position = 0;
    Action m_action = Action::None;
    int m_grabOffset = 0; // from the handle's top to the pointer, while dragging
    QPoint m_pointer;     // last pointer position while the button is held
    QTimer m_repeat;
};
