// The import dialog's picture of a column: its values over the whole time of
// the recording, and the stretch that will be taken as a band over them. The
// band's body drags the stretch along the time; its left edge moves the start
// and its right edge the end, the duration snapping to the nearest of the
// program's durations. Keys: ← and → move the stretch by a hundredth of the
// picture (with Shift a tenth), + and − (or ↑ and ↓) take the next longer or
// shorter duration, Home puts the start at the recording's first time.
#pragma once

#include <QWidget>

#include <vector>

class ImportPreview : public QWidget {
    Q_OBJECT

public:
    explicit ImportPreview(QWidget *parent = nullptr);

    // The points to draw, times in s; NaN values are gaps. The picture's
    // time axis runs from the first time to the last, or to the stretch's end
    // when it lies beyond.
    void setColumn(std::vector<double> time, std::vector<double> values, const QString &unit);
    void setStretch(double start, float duration); // no signal
    const std::vector<double> &values() const { return m_values; } // as shown
    double start() const { return m_start; }
    float duration() const { return m_duration; }
    // Where the stretch may start: the recording's first to last time.
    double firstTime() const { return m_first; }
    double lastTime() const { return m_last; }

    // The pixel column of a time and back, on the axis shown now.
    double xOf(double t) const;
    double timeAt(double x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void stretchChanged(double start, float duration); // moved by mouse or keys

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Grip { None, Body, Left, Right };
    Grip gripAt(double x) const;
    void fitAxis();
    void change(double start, float duration);
    QRectF plotRect() const;

    std::vector<double> m_time;
    std::vector<double> m_values;
    QString m_unit;
    double m_first = 0.0;
    double m_last = 1.0;
    double m_low = -1.0;
    double m_high = 1.0;
    double m_axisFrom = 0.0;
    double m_axisTo = 1.0;
    double m_start = 0.0;
    float m_duration = 10.0f;
    Grip m_grip = Grip::None;
    double m_pressTime = 0.0;
    double m_pressStart = 0.0;
    float m_pressDuration = 10.0f;
};
