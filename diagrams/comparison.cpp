// Grey curves and score labels over a painted diagram. Curves are stroked as
// whole polylines, so a dash pattern runs on along the curve instead of
// starting anew in every one-pixel segment; the exact red and blue pixels are
// put back afterwards.
#include "comparison.h"

#include "diagramscaled.h"

#include "diagrampainter.h"
#include "overlays.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstring>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr QRgb CurveRed = DiagramCurve;
constexpr QRgb MarkerBlue = DiagramMarkerBlue;
constexpr QRgb GridDark = DiagramGridDark;
constexpr QRgb GridLight = DiagramGridLight;
constexpr QRgb Background = DiagramBackground;
constexpr int ZeroRow = 75;
constexpr int LabelMargin = 3;  // from the diagram's edge, as the overlays' labels
constexpr int LabelPadding = 4; // inside the white box
constexpr int LabelPixelSize = 17;
// Four phrases of findings take two or three lines; a fourth would hide too
// much of the diagram (four lines of 19 px and the padding are 84 of its 150).
constexpr int MaxNoteLines = 3;


// The pixels of the motion that must stay exact, with their colours.
using KeptPixels = std::vector<std::pair<std::ptrdiff_t, QRgb>>;

KeptPixels KeepCurvePixels(const QImage &image)
{
    KeptPixels kept;
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    const auto *bits = reinterpret_cast<const QRgb *>(image.constBits());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = bits[y * stride + x];
            const QRgb colour = p & 0xFFFFFFu;
            if (colour == CurveRed || colour == MarkerBlue)
                kept.emplace_back(y * stride + x, p);
        }
    return kept;
}

void PutBack(QImage &image, const KeptPixels &kept)
{
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    for (const auto &[at, p] : kept)
        bits[at] = p;
}


// The curve as polylines inside the diagram: a NaN sample or a stretch
// beyond the edges ends one, the next starts where the curve comes back.
std::vector<QPolygonF> Polylines(const Curve &c, float scale)
{
    return CurvePolylines([&](int i) { return PixelCentre(i, c[i], scale); });
}

void StrokeCurve(QImage &diagram, const Curve &c, float scale, const QPen &pen)
{
    if (!IsDiagramPicture(diagram))
        return;
    const KeptPixels kept = KeepCurvePixels(diagram);
    {
        QPainter painter(&diagram);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(QRect(0, 0, DiagramWidth, DiagramHeight));
        painter.setPen(pen);
        for (const QPolygonF &line : Polylines(c, scale))
            painter.drawPolyline(line);
    }
    PutBack(diagram, kept);
}

QPen CurvePen(QRgb colour, double width, int alpha = 255)
{
    QColor c = QColor::fromRgb(colour);
    c.setAlpha(alpha);
    return QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

// Pixels in a logical box that are neither background nor grid: curves and
// what else was painted there.
int BusyPixels(const QImage &image, const QRect &box)
{
    const double ratio = image.devicePixelRatio();
    const QRect device = QRect(QPoint(int(std::floor(box.left() * ratio)), int(std::floor(box.top() * ratio))),
                               QPoint(int(std::ceil((box.right() + 1) * ratio)) - 1,
                                      int(std::ceil((box.bottom() + 1) * ratio)) - 1))
                             .intersected(image.rect());
    int n = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb p = row[x] & 0xFFFFFFu;
            n += p != Background && p != GridDark && p != GridLight;
        }
    }
    return n;
}

// The label's lines: the text, then the notes joined by " · ", wrapped
// between notes, on at most MaxNoteLines lines.
QStringList LabelLines(const OverlayText &font, const QString &text, const QStringList &notes)
{
    const QString separator = QStringLiteral(" · ");
    const double wrap = std::max(font.width(text), double(NotesWidth));
    QStringList lines{text};
    QString line;
    for (const QString &note : notes) {
        const QString longer = line.isEmpty() ? note : line + separator + note;
        if (line.isEmpty() || font.width(longer) <= wrap) {
            line = longer;
            continue;
        }
        lines << line;
        line = note;
    }
    if (!line.isEmpty())
        lines << line;
    while (lines.size() > 1 + MaxNoteLines)
        lines.removeLast();
    return lines;
}

} // namespace

void PaintGridOnly(QImage &diagram)
{
    // A curve far above the top edge: PaintDiagram cuts all of it away and
    // leaves the grid exactly as it paints it under a curve.
    Curve far;
    far.fill(1e6f);
    constexpr float FarScale = 1.0f;
    const bool devicePixels = IsDiagramPicture(diagram)
                              && (diagram.width() != DiagramWidth || diagram.height() != DiagramHeight);
    if (!devicePixels) {
        PaintDiagram(diagram, far, FarScale, DiagramMarker{});
        return;
    }
    // At a device pixel ratio the grid is drawn in device pixels, as the diagram's own is.
    QImage grid;
    PaintDiagramScaled(grid, far, FarScale, diagram.devicePixelRatio(), false);
    if (grid.size() == diagram.size() && grid.format() == diagram.format()) {
        for (int y = 0; y < grid.height(); ++y)
            std::memcpy(diagram.scanLine(y), grid.constScanLine(y), size_t(grid.width()) * 4);
        return;
    }
    QPainter painter(&diagram);
    painter.drawImage(QRectF(0, 0, DiagramWidth, DiagramHeight), grid);
}

void PaintPredictionCurve(QImage &diagram, const Curve &c, float scale, bool dashed)
{
    QPen pen = CurvePen(PredictionColour, PredictionWidth);
    if (dashed)
        pen.setDashPattern({3.0, 2.0}); // in pen widths: 6 px drawn, 4 px open
    StrokeCurve(diagram, c, scale, pen);
}

void PaintGhostCurve(QImage &diagram, const Curve &c, float scale)
{
    StrokeCurve(diagram, c, scale, CurvePen(GhostColour, GhostWidth));
}

void PaintTargetCurve(QImage &diagram, const Curve &c, float scale)
{
    // One stroke of the whole polyline: where segments overlap at a bend the
    // band is not darker, as it would be with one stroke per segment.
    StrokeCurve(diagram, c, scale, CurvePen(TargetBandColour, TargetBandWidth, TargetBandAlpha));
}

QRect PaintResultLabel(QImage &diagram, const QString &text, const QStringList &notes)
{
    if (!IsDiagramPicture(diagram))
        return QRect();
    const OverlayText &font = OverlayText::ofSize(LabelPixelSize);
    const QStringList lines = LabelLines(font, text, notes);
    double widest = 0.0;
    for (const QString &line : lines)
        widest = std::max(widest, font.width(line));
    const QSize size(std::min(int(std::ceil(widest)) + 2 * LabelPadding, DiagramWidth - 2 * LabelMargin),
                     int(lines.size()) * font.lineHeight() + 2 * LabelPadding);
    const int left = LabelMargin;
    const int right = DiagramWidth - LabelMargin - size.width();
    const int top = LabelMargin;
    const int bottom = DiagramHeight - LabelMargin - size.height();
    // Ties go to top right, top left, bottom right, bottom left, as the overlays' labels.
    const QRect corners[] = {QRect(QPoint(right, top), size), QRect(QPoint(left, top), size),
                             QRect(QPoint(right, bottom), size), QRect(QPoint(left, bottom), size)};
    QRect box;
    int fewest = -1;
    for (const QRect &c : corners) {
        const int busy = BusyPixels(diagram, c);
        if (fewest < 0 || busy < fewest) {
            box = c;
            fewest = busy;
        }
    }
    QPainter painter(&diagram);
    painter.fillRect(box, QColor::fromRgb(GridDark));
    painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::white);
    painter.setClipRect(box.adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor::fromRgb(LabelTextColour));
    double baseline = box.top() + LabelPadding + font.ascent();
    for (const QString &line : lines) {
        font.draw(painter, QPointF(box.left() + LabelPadding, baseline), line);
        baseline += font.lineHeight();
    }
    return box;
}

QString PercentText(double percent)
{
    return FormatValue(std::floor(std::clamp(percent, 0.0, 100.0)), 0, QStringLiteral("%"));
}

QString ResultText(const MatchScore &score, const QString &unit)
{
    return QCoreApplication::translate("Diagrams", "Abweichung %1 · %2")
        .arg(FormatValue(score.rms, 2, unit), PercentText(score.percent));
}

QString ScoreText(const MatchScore &last, const std::optional<MatchScore> &best, const QString &unit)
{
    const QString deviation = FormatValue(last.rms, 2, unit);
    if (!best)
        return QCoreApplication::translate("Diagrams", "Abweichung %1 · Übereinstimmung %2")
            .arg(deviation, PercentText(last.percent));
    return QCoreApplication::translate("Diagrams", "Abweichung %1 · Übereinstimmung %2 · Bestwert %3")
        .arg(deviation, PercentText(last.percent), PercentText(best->percent));
}

QStringList FindingsTexts(const MatchFindings &f, const QString &unit)
{
    // Each finding's words, marked for the translation here and translated below.
    const auto note = [](const char *text) { return QCoreApplication::translate("Diagrams", text); };
    if (f.staysAtZero)
        return {note(QT_TRANSLATE_NOOP("Diagrams", "Kurve bleibt bei null"))};
    const char *sign = nullptr;
    switch (f.sign) {
    case SignFinding::Right: sign = QT_TRANSLATE_NOOP("Diagrams", "Vorzeichen stimmt"); break;
    case SignFinding::Partly: sign = QT_TRANSLATE_NOOP("Diagrams", "Vorzeichen stimmt nur zum Teil"); break;
    case SignFinding::Wrong: sign = QT_TRANSLATE_NOOP("Diagrams", "Vorzeichen falsch"); break;
    case SignFinding::Unknown: break;
    }
    const char *level = nullptr;
    switch (f.level) {
    case LevelFinding::TooHigh: level = QT_TRANSLATE_NOOP("Diagrams", "Kurve etwa %1 zu hoch"); break;
    case LevelFinding::TooLow: level = QT_TRANSLATE_NOOP("Diagrams", "Kurve etwa %1 zu tief"); break;
    case LevelFinding::Right:
    case LevelFinding::Unknown: break;
    }
    const char *timing = nullptr;
    switch (f.timing) {
    case TimingFinding::OnTime: timing = QT_TRANSLATE_NOOP("Diagrams", "Wendepunkte zur rechten Zeit"); break;
    case TimingFinding::Late: timing = QT_TRANSLATE_NOOP("Diagrams", "Wendepunkte etwa %1 zu spät"); break;
    case TimingFinding::Early: timing = QT_TRANSLATE_NOOP("Diagrams", "Wendepunkte etwa %1 zu früh"); break;
    case TimingFinding::Unknown: break;
    }
    const char *slope = nullptr;
    switch (f.slope) {
    case SlopeFinding::Right: slope = QT_TRANSLATE_NOOP("Diagrams", "Steigungen stimmen"); break;
    case SlopeFinding::TooSteep: slope = QT_TRANSLATE_NOOP("Diagrams", "Steigungen zu steil"); break;
    case SlopeFinding::TooFlat: slope = QT_TRANSLATE_NOOP("Diagrams", "Steigungen zu flach"); break;
    case SlopeFinding::Reversed: slope = QT_TRANSLATE_NOOP("Diagrams", "Steigungen verkehrt"); break;
    case SlopeFinding::Unknown: break;
    }

    QStringList notes;
    if (sign)
        notes << note(sign);
    if (f.phasesMissing)
        notes << note(QT_TRANSLATE_NOOP("Diagrams", "Phasen fehlen"));
    if (level)
        notes << note(level).arg(FormatValue(std::fabs(f.offset), 1, unit));
    if (timing)
        notes << (f.timing == TimingFinding::OnTime
                      ? note(timing)
                      : note(timing).arg(FormatValue(std::fabs(f.shift), 1, QStringLiteral("s"))));
    if (slope)
        notes << note(slope);
    return notes;
}
