// Small controls of the window that plain Qt widgets do not give as the window
// needs them: a rectangle shape that still takes the mouse with a clear fill, a
// start-value bar that reports when it receives the focus, and a holder for a
// hidden picture.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include "layout.h"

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
