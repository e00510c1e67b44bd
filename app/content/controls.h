// Small controls of the window that plain Qt widgets do not give as the window
// needs them: a rectangle shape that still takes the mouse with a clear fill, a
// start-value bar that reports when it receives the focus, and a holder for a
// hidden picture.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include "layout.h"

class QPainter;

// Paints a shape of size (logical pixels) with painter at the shape's corner:
// the fill, then the 1-px outline in whole device pixels. Only what reach (the
// part repainted, in the shape's pixels) touches is painted.
void PaintShape(QPainter &painter, QSize size, QColor fill, Pen pen, const QRect &reach);

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(QColor fill, Pen pen, QWidget *parent);
    void setFill(QColor fill); // an invalid colour is a clear fill
    QColor fill() const { return m_fill; }
    Pen pen() const { return m_pen; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintOnlyWhenVisible();

    QColor m_fill;
    Pen m_pen;
};

// The time cursor while a run moves it: the cursor shape's line, drawn by a
// layer over the diagrams' columns that never moves itself. A cursor that is
// a moving widget makes Qt weigh all the window's controls anew on every tick;
// this layer repaints the two columns the line leaves and reaches, no more. It
// takes no mouse: the window's router gives presses on the line to the cursor.
class TimeCursorLine : public QWidget {
    Q_OBJECT
public:
    // Draws shape's line; shape outlives the layer (both belong to the window).
    TimeCursorLine(const ShapeControl &shape, QWidget *parent);
    void setColumn(int x); // in this layer's pixels; -1: no line
    int column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ShapeControl &m_shape;
    int m_column = -1;
};

// Vertical, -75..75 with -75 at the top, one step per arrow, trough click or key.
// A change is reported only when the position really changes (Qt's valueChanged),
// the focus entry only when the focus moves to the bar.
class StartBar : public QScrollBar {
    Q_OBJECT
public:
    explicit StartBar(QWidget *parent);

signals:
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_userFocus = false; // the focus came from the user (Tab or a click), not from the program
};

class PictureControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent *) override;
};
