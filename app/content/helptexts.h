// What the controls say about themselves: a tooltip and a status-bar line for
// every control a user can reach, and the pointer shapes that show what can
// be drawn and dragged.
#pragma once

class QWidget;

// Sets tooltips, status tips and pointer shapes on the content's controls.
void ApplyHelpTexts(QWidget &content);

// The line the status bar shows until the first change of a curve.
const char *FirstStartHint();
