// The labels around the diagrams that tell a motion's world: the time under
// the diagrams and the scale beside each. With the
// default world (10 s, scales 10, m/s) every label stands as the layout table
// places it, with its caption; other worlds give other texts, placed by the
// same rule the table's rows follow.
#pragma once

#include "layout.h"

#include <QString>

class QLabel;

// A number as the labels write it: at most six digits, the interface's decimal mark ("0,5").
QString LabelNumber(double value);

// The label as its row of the layout table has it: caption, place and size.
void ShowLayoutRow(QLabel *label, const ControlSpec &row);
// A scale label ("+100", "-3,6"): at its row's place when the text fits the
// box the row's caption gets, else as wide as the text with that box's right
// edge, set smaller (down to 9 px) where it would reach left of `leftLimit`.
void ShowScaleText(QLabel *label, const QString &text, const ControlSpec &row, int leftLimit);
// A label centred on column `centre` of its parent, as wide as its text, at its height.
void ShowCentredText(QLabel *label, const QString &text, int centre);
