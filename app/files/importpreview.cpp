// Painting the column and the band, and moving the band.
#include "importpreview.h"

#include "motionworld.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EdgeGrip = 5.0; // px either side of an edge that take it

// The duration of the program nearest to `seconds`, by ratio.
float NearestDuration(double seconds)
{
    // Durations must not be empty, since its first entry is the fallback.
    float best = Durations.front();
    double bestDistance = INFINITY;
    for (const float d : Durations) {
        // Distances are compared as ratios: of the candidates 10 and 30, 18 s takes 30 (factor
        // 1.67) rather than 10 (factor 1.8), although 10 is closer in seconds. The floor of a
        // millisecond keeps the logarithm finite when an edge is dragged onto or past the other
        // one and the length is zero or negative.
        const double distance = std::abs(std::log(std::max(seconds, 1e-3) / double(d)));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = d;
        }
    }
    return best;
}

// Moves by table index and stops at both ends, where the same duration comes back and change()
// then announces nothing. A positive step means longer only while Durations is sorted upwards.
float NextDuration(float duration, int step)
{
    auto at = std::find(Durations.begin(), Durations.end(), duration);
    // The search is by exact float equality, so a duration that was not taken from the table
    // counts as index 3.
    const std::ptrdiff_t i = at == Durations.end() ? 3 : at - Durations.begin();
    const std::ptrdiff_t n = std::clamp<std::ptrdiff_t>(i + step, 0, std::ptrdiff_t(Durations.size()) - 1);
    return Durations[std::size_t(n)];
}

// Rounds to three significant digits, so 0.12345 reads 0,123, with a decimal comma unless the
// default locale is English.
QString Number(double value)
{
    QLocale locale =
        QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 3);
}

} // namespace

ImportPreview::ImportPreview(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over the band and its edges.
    setMouseTracking(true);
    // Qt then skips clearing the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(tr("Das blaue Band ist der Ausschnitt, der importiert wird: ziehen verschiebt ihn, an seinen "
                  "Rändern ziehen ändert Beginn und Dauer (auch mit ←, →, + und −)."));
}

QSize ImportPreview::sizeHint() const { return {520, 170}; }
QSize ImportPreview::minimumSizeHint() const { return {240, 110}; }

void ImportPreview::setColumn(std::vector<double> time, std::vector<double> values, const QString &unit)
{
    m_time = std::move(time);
    m_values = std::move(values);
    m_unit = unit;
    // The limits start inverted, so that the first usable row sets them and a column without one
    // can be recognised below.
    m_first = INFINITY;
    m_last = -INFINITY;
    m_low = INFINITY;
    m_high = -INFINITY;
    for (std::size_t k = 0; k < std::min(m_time.size(), m_values.size()); ++k) {
        if (!std::isfinite(m_time[k]) || !std::isfinite(m_values[k]))
            continue;
        m_first = std::min(m_first, m_time[k]);
        m_last = std::max(m_last, m_time[k]);
        m_low = std::min(m_low, m_values[k]);
        m_high = std::max(m_high, m_values[k]);
    }
    // With no usable row the picture falls back to 0 to 1 s. This also keeps m_first <= m_last,
    // which the clamp in change() requires.
    if (!(m_first <= m_last)) {
        m_first = 0.0;
        m_last = 1.0;
    }
    if (!(m_low <= m_high))
        m_low = m_high = 0.0;
    // The zero line is always in the picture, and a flat column gets some room.
    m_low = std::min(m_low, 0.0);
    m_high = std::max(m_high, 0.0);
    // Zero is already inside the range, so it is empty only when all values are zero. It becomes
    // -1 to 1, because painting divides by the height; a constant 5 keeps 0 to 5.
    if (m_high - m_low <= 0.0) {
        m_low -= 1.0;
        m_high += 1.0;
    }
    fitAxis();
    update();
}

void ImportPreview::setStretch(double start, float duration)
{
    m_start = start;
    m_duration = duration;
    // During a drag the axis is held still: refitting it would give the resting pointer another
    // time and make the band run away from it.
    if (m_grip == Grip::None)
        fitAxis();
    update();
}

void ImportPreview::fitAxis()
{
    // The axis covers both the recording and the stretch: a recording of 0 to 12 s with 10 s taken
    // from 8 s shows 0 to 18 s.
    m_axisFrom = std::min(m_first, m_start);
    m_axisTo = std::max(m_last, m_start + double(m_duration));
    // xOf() divides by the axis length, so it must stay above zero.
    if (!(m_axisTo > m_axisFrom))
        m_axisTo = m_axisFrom + 1.0;
}

// The deeper margin at the bottom holds the row of times.
QRectF ImportPreview::plotRect() const { return QRectF(rect()).adjusted(8, 8, -8, -22); }

// Linear in the time, and the inverse of timeAt(): on an axis of 0 to 20 s and a plot 504 px wide
// starting at 8, 5 s lies at 8 + 0.25 * 504 = 134. Neither direction clamps, so points beside the
// plot give times beyond the axis.
double ImportPreview::xOf(double t) const
{
    const QRectF r = plotRect();
    return r.left() + (t - m_axisFrom) / (m_axisTo - m_axisFrom) * r.width();
}

double ImportPreview::timeAt(double x) const
{
    const QRectF r = plotRect();
    return m_axisFrom + (x - r.left()) / r.width() * (m_axisTo - m_axisFrom);
}

void ImportPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRectF r = plotRect();
    const auto yOf = [&](double v) { return r.bottom() - (v - m_low) / (m_high - m_low) * r.height(); };

    // The band first, the column over it.
    const double bandLeft = xOf(m_start);
    const double bandRight = xOf(m_start + double(m_duration));
    // While a drag holds the axis, the band can reach past the plot's frame; the release refits
    // it.
    const QRectF band(QPointF(bandLeft, r.top()), QPointF(bandRight, r.bottom()));
    p.fillRect(band, QColor(60, 120, 220, hasFocus() ? 70 : 50));
    p.setPen(QPen(QColor(30, 80, 190), 2));
    p.drawLine(QPointF(bandLeft, r.top()), QPointF(bandLeft, r.bottom()));
    p.drawLine(QPointF(bandRight, r.top()), QPointF(bandRight, r.bottom()));

    p.setPen(QPen(palette().mid().color(), 1));
    p.drawLine(QPointF(r.left(), yOf(0.0)), QPointF(r.right(), yOf(0.0)));
    p.drawRect(r);

    // One vertical stroke per pixel column from its lowest to its highest
    // value, so that a million rows cost what a few hundred do.
    QPainterPath path;
    const int columns = std::max(1, int(r.width()));
    // The extra entry takes the sample exactly at the right edge, where x equals the width. An
    // entry still holding low above high has received no sample.
    std::vector<double> low(std::size_t(columns) + 1, INFINITY), high(std::size_t(columns) + 1, -INFINITY);
    for (std::size_t k = 0; k < std::min(m_time.size(), m_values.size()); ++k) {
        if (!std::isfinite(m_time[k]) || !std::isfinite(m_values[k]))
            continue;
        const double x = xOf(m_time[k]) - r.left();
        const auto c = std::size_t(std::clamp(int(std::floor(x)), 0, columns));
        low[c] = std::min(low[c], m_values[k]);
        high[c] = std::max(high[c], m_values[k]);
    }
    bool open = false;
    for (std::size_t c = 0; c < low.size(); ++c) {
        if (!(low[c] <= high[c])) {
            continue;
        }
        const double x = r.left() + double(c) + 0.5;
        if (!open)
            path.moveTo(x, yOf(low[c]));
        else
            path.lineTo(x, yOf(low[c]));
        path.lineTo(x, yOf(high[c]));
        open = true;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The values at the top and bottom, the times below.
    p.setPen(palette().text().color());
    const QString unit = m_unit.isEmpty() ? QString() : QStringLiteral(" ") + m_unit;
    p.drawText(QRectF(r.left() + 3, r.top() + 1, r.width() / 2, 16), Qt::AlignLeft | Qt::AlignTop,
               Number(m_high) + unit);
    p.drawText(QRectF(r.left() + 3, r.bottom() - 17, r.width() / 2, 16), Qt::AlignLeft | Qt::AlignBottom,
               Number(m_low) + unit);
    const QRectF below(r.left(), r.bottom() + 3, r.width(), 16);
    p.drawText(below, Qt::AlignLeft | Qt::AlignTop, Number(m_axisFrom) + QStringLiteral(" s"));
    p.drawText(below, Qt::AlignRight | Qt::AlignTop, Number(m_axisTo) + QStringLiteral(" s"));
    p.setPen(QColor(30, 80, 190));
    // The 80 px added on either side leave room for the text when the band is narrow, and keep it
    // centred on the band.
    p.drawText(QRectF(bandLeft - 80, r.bottom() + 3, bandRight - bandLeft + 160, 16), Qt::AlignHCenter | Qt::AlignTop,
               tr("%1 s ab %2 s").arg(Number(double(m_duration)), Number(m_start)));
}

ImportPreview::Grip ImportPreview::gripAt(double x) const
{
    const double left = xOf(m_start);
    const double right = xOf(m_start + double(m_duration));
    // The right edge is tested first, so a band too narrow to tell its edges apart can still be
    // pulled longer.
    if (std::abs(x - right) <= EdgeGrip)
        return Grip::Right;
    if (std::abs(x - left) <= EdgeGrip)
        return Grip::Left;
    if (x > left && x < right)
        return Grip::Body;
    return Grip::None;
}

void ImportPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const double x = event->position().x();
    m_grip = gripAt(x);
    if (m_grip == Grip::None) { // a press beside the band brings the band's start there
        m_grip = Grip::Body;
        change(timeAt(x), m_duration);
    }
    // Taken after the band may have jumped to the pointer, so that the drag continues from where
    // the band now is.
    m_pressTime = timeAt(x);
    m_pressStart = m_start;
    m_pressDuration = m_duration;
}

void ImportPreview::mouseMoveEvent(QMouseEvent *event)
{
    const double x = event->position().x();
    if (m_grip == Grip::None) {
        const Grip over = gripAt(x);
        setCursor(over == Grip::Left || over == Grip::Right ? Qt::SizeHorCursor
                  : over == Grip::Body                     ? Qt::OpenHandCursor
                                                           : Qt::ArrowCursor);
        return;
    }
    const double t = timeAt(x);
    switch (m_grip) {
    case Grip::Body:
        // Measured from the press, not from the previous move, so clamping at the ends adds up no
        // error: pressed at 6 s with the start at 4 s, a pointer at 9 s gives 7 s.
        change(m_pressStart + (t - m_pressTime), m_duration);
        break;
    case Grip::Left: {
        // The end comes from the press, because the current one has already shifted with the
        // snapped duration and would drift from move to move.
        const double end = m_pressStart + double(m_pressDuration);
        const double start = std::min(t, end - 1e-3);
        change(start, NearestDuration(end - start));
        break;
    }
    case Grip::Right:
        change(m_start, NearestDuration(t - m_start));
        break;
    case Grip::None:
        break;
    }
}

void ImportPreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_grip == Grip::None)
        return;
    m_grip = Grip::None;
    // Catches up on the refit that was held back during the drag. The moves have already announced
    // the stretch, so no signal is needed here.
    fitAxis();
    update();
}

void ImportPreview::keyPressEvent(QKeyEvent *event)
{
    // On an axis of 20 s this is 0.2 s, or 2 s with Shift.
    const double step = (m_axisTo - m_axisFrom) / (event->modifiers() & Qt::ShiftModifier ? 10.0 : 100.0);
    switch (event->key()) {
    case Qt::Key_Left:
        change(m_start - step, m_duration);
        break;
    case Qt::Key_Right:
        change(m_start + step, m_duration);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Up:
        change(m_start, NextDuration(m_duration, 1));
        break;
    case Qt::Key_Minus:
    case Qt::Key_Down:
        change(m_start, NextDuration(m_duration, -1));
        break;
    case Qt::Key_Home:
        change(m_first, m_duration);
        break;
    default:
        // Passes other keys on, so that the dialog still gets Escape and Enter.
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_grip == Grip::None)
        fitAxis();
    update();
}

// The start stays within the recording, as the start field's range does.
void ImportPreview::change(double start, float duration)
{
    start = std::clamp(start, m_first, m_last);
    // A move that changes nothing, such as pushing on against the end of the recording, stays
    // silent.
    if (start == m_start && duration == m_duration)
        return;
    m_start = start;
    m_duration = duration;
    update();
    // Sent after the members are set, so a receiver that asks for start() or duration() gets the
    // new values. It may call setStretch() in return without a loop, as that emits nothing.
    emit stretchChanged(m_start, m_duration);
}
