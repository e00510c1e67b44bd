// What "predict, compare and match" draws on a diagram: the bare grid of a
// hidden diagram, the pupil's predicted curve, the ghost of the curve before
// its latest change, the band of a driving target, and a label with the score
// and what the attempt got wrong; and the German texts of those.
//
// Everything is grey, so that it never competes with the motion's red curve,
// and the painters keep the exact red pixels of that curve (and the blue ones
// of the marker): whatever lies on top, the real motion stays visible. They
// draw with QPainter, antialiased, in the diagram's logical coordinates (750 x
// 150, row 75 zero, row 0 +scale), so they work on an image that carries a
// device pixel ratio as well. Images of another logical size, or not of 32
// bits per pixel, are left alone. Values beyond the scale are cut off at the
// diagram's edges, as the red curve is; NaN samples leave a gap.
#pragma once

#include "matchfindings.h"
#include "matchscore.h"
#include "motionrecord.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The pupil's prediction: dark enough to tell from the grid at a glance.
constexpr QRgb PredictionColour = 0x505050;
constexpr double PredictionWidth = 2.0;
// The curve before its latest change: light, thin, in the background. Qt's
// antialiased 1-px lines come out lighter than their pen, so the pen is darker.
constexpr QRgb GhostColour = 0x989898;
constexpr double GhostWidth = 1.0;
// The target to drive: a wide band the red curve should run inside.
constexpr QRgb TargetBandColour = 0x606060;
constexpr int TargetBandAlpha = 90; // of 255: the grid shows through
constexpr double TargetBandWidth = 6.0;

// The diagram with its background, grid and frame, and no curve or marker:
// the same pixels PaintDiagram gives, without the red ones. An image that is
// not a diagram at all is replaced by a 750 x 150 Format_RGB32 one, as
// PaintDiagram does.
void PaintGridOnly(QImage &diagram);

// The predicted curve: solid while the pupils draw it, dashed after the
// reveal, where it stands beside the real curve.
void PaintPredictionCurve(QImage &diagram, const Curve &c, float scale, bool dashed);
// The curve as it was before the latest edit.
void PaintGhostCurve(QImage &diagram, const Curve &c, float scale);
// The target of a driving challenge, as a translucent band; call it after
// PaintDiagram, the red curve stays on top.
void PaintTargetCurve(QImage &diagram, const Curve &c, float scale);

// Writes text in a white box like the overlays' labels, in the corner of the
// diagram that covers the fewest painted curve pixels; returns the box, in
// logical coordinates (an empty one if the image is not a diagram). The notes
// follow on lines below it, joined by " · " and wrapped between notes: a line
// is no wider than the text or NotesWidth, whichever is wider, unless a single
// note is; at most three lines of notes, what follows is left out. The box
// stays inside the diagram: what is too wide for it is cut off at its right
// edge.
constexpr int NotesWidth = 460;
QRect PaintResultLabel(QImage &diagram, const QString &text, const QStringList &notes = {});

// "87 %": whole percent, cut down rather than rounded, so that 100 % means a
// match to the last bit and not merely a close one.
QString PercentText(double percent);
// "Abweichung 1,20 m/s · 87 %", for the label on a diagram.
QString ResultText(const MatchScore &score, const QString &unit);
// "Abweichung 0,84 m/s · Übereinstimmung 91 % · Bestwert 93 %"; without the
// best score when there is none.
QString ScoreText(const MatchScore &last, const std::optional<MatchScore> &best, const QString &unit);
// The findings in words, one note each, in this order: "Kurve bleibt bei
// null" alone for an attempt that stays at zero; else the sign ("Vorzeichen
// stimmt", "Vorzeichen stimmt nur zum Teil", "Vorzeichen falsch"), "Phasen
// fehlen", the level ("Kurve etwa 1,0 m/s zu hoch" / "zu tief"), the timing
// ("Wendepunkte zur rechten Zeit", "Wendepunkte etwa 1,0 s zu spät" / "zu
// früh") and the slopes ("Steigungen stimmen", "zu steil", "zu flach",
// "verkehrt"), each where it was found.
QStringList FindingsTexts(const MatchFindings &findings, const QString &unit);
