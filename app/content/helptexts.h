// What the controls say about themselves: a tooltip and a status-bar line for
// every control a user can reach, and the pointer shapes that show what can
// be drawn and dragged.
#pragma once

class QString;
class QWidget;

// Sets tooltips, status tips and pointer shapes on the content's controls.
void ApplyHelpTexts(QWidget &content);

// What "kleiner skalieren" does in a world whose v and a scales are saved at
// v and a (in m/s and m/s²), speeds told in km/h when kilometres: for 10 and
// 10 in m/s the window's own line "v bis ±25 m/s, a bis ±50 m/s² statt ±10.",
// else the same told for those scales.
QString CoarseScaleStatus(float v, float a, bool kilometres);

// The line the status bar shows until the first change of a curve.
const char *FirstStartHint();
