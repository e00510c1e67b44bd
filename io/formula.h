// A curve told as a formula: "v(t) = 2 für t < 3; 2 − (t − 3) sonst". The text
// is read here, its arithmetic is evaluated by muparser (the distribution's
// libmuparser), and the result is a whole curve or one German message with
// the place of the mistake, never half.
//
// What a formula may hold:
// - numbers with a decimal comma or point, "2,5" and "2.5" alike; since each
//   function takes one argument in parentheses, a comma is never a separator,
//   and one not between two digits is a mistake ("2, 5", ",5");
// - + and − (or -), · × ⋅ * for times, / for divided by, ^ for a power,
//   parentheses;
// - t, the time in s, the only variable; π (or pi) and e;
// - the functions sin cos tan sqrt abs exp ln of one argument in parentheses
//   (angles in radians); no other name reaches muparser, whose own functions
//   and constants are cleared, so a formula can reach nothing but its
//   arithmetic;
// - pieces over time ranges, separated by ";": "Ausdruck für Bedingung", the
//   condition "t < 3", "t ≥ 3", "3 ≤ t < 5" (< ≤ > ≥, also <= and >=, the
//   bounds numbers), and a last piece "Ausdruck sonst" or without a
//   condition. At each time the first piece whose condition holds gives the
//   value; a time no piece holds is a mistake;
// - in front, optionally, "s(t) =", "v(t) =" or "a(t) =".
//
// Messages: "Zeichen 7: unbekannter Name „sinn“", "Zeichen 3: Klammer fehlt",
// "Division durch 0 bei t = 2,5 s", "Wert nicht endlich bei t = 2,5 s"; the
// position counts the characters of the text from 1.
#pragma once

#include "diagramtable.h"

#include <QString>

#include <optional>
#include <vector>

// The longest formula read, in characters.
constexpr int MaxFormulaLength = 4000;

struct FormulaValues {
    bool ok = false;
    std::vector<double> values; // one per time asked, when ok
    QString message;            // one German sentence when not ok
    int position = 0;           // the character (from 1) the message is about; 0: none
};

// The diagram a formula names in front ("v(t) = …"), if it does.
std::optional<DiagramId> FormulaNames(const QString &text);

// The formula at each of the times, or its first mistake. A text that cannot
// be read gives its mistake even for no times at all.
FormulaValues EvaluateFormula(const QString &text, const std::vector<double> &times);

// The motion with the formula's curve in diagram id, evaluated at every
// sample time i · T / 750, and the other two curves following by the
// diagram's rule (DiagramRule::derive) from the start values of `start`:
// a v formula keeps s₀ of start, an a formula s₀ and v₀; an s formula sets
// everything. A formula that names another diagram in front is a mistake.
struct FormulaMotion {
    bool ok = false;
    Curves curves;
    QString message;
    int position = 0;
};
FormulaMotion MotionFromFormula(DiagramId id, const QString &text, const Curves &start, float duration);

// A start value as typed: "s₀ = 2 m", "s0 = 2,5", "-1,5 m/s", "2 · π".
// In front, optionally, the diagram's letter with ₀ or 0 and "="; at the end,
// optionally, its unit ("m", "m/s", "m/s²" or "m/s^2"; for v also "km/h",
// which is divided by 3.6); between them a number or a formula without t.
// Mistakes as for formulas, their places in the text typed.
struct StartValue {
    bool ok = false;
    double value = 0.0; // in the curve's unit (m, m/s, m/s²)
    QString message;
    int position = 0;
};
StartValue StartValueFromText(DiagramId id, const QString &text);

// A formula that made a motion, as the document keeps it.
struct FormulaSource {
    DiagramId diagram = DiagramV;
    QString text;
    bool operator==(const FormulaSource &o) const { return diagram == o.diagram && text == o.text; }
    bool operator!=(const FormulaSource &o) const { return !(*this == o); }
};

// One row of a table of pieces: the expression from `from` (inclusive) up to
// `to` (exclusive); a missing bound is open. PiecesText joins the rows into
// one formula, in their order, the last row without bounds as "sonst".
struct FormulaPiece {
    QString expression;
    std::optional<double> from;
    std::optional<double> to;
};
QString PiecesText(const std::vector<FormulaPiece> &pieces);
