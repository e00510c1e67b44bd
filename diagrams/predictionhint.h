// The line a diagram hidden for a prediction shows until the reveal: this is
// where the pupils draw what they expect.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The line's text, "Vorhersage hier zeichnen", in the interface's language.
QString PredictionHintText();

// Writes that line in grey in the top left corner of a diagram's picture, in
// its logical pixels (so also on a picture with a device pixel ratio), and
// returns the box it covers; a picture that is not a diagram is left alone
// (an empty box).
QRect PaintPredictionHint(QImage &diagram);
