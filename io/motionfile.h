// A saved motion: the three curves as a text table of 750 rows "t,s,v,a"
// that any spreadsheet opens, edits and saves again, and that reads back to
// the same floats bit for bit.
#pragma once

#include "motionrecord.h"
#include "motionworld.h"

#include <QByteArray>
#include <QString>

enum class MotionFileKind {
    NotAMotion, // the first line is not the header t, s, v, a: try the measured-data import
    Motion,     // the three curves were read
    Error,      // it is a saved motion, but a damaged one; message says why
};

struct MotionFileResult {
    MotionFileKind kind = MotionFileKind::NotAMotion;
    Curve s{};
    Curve v{};
    Curve a{};
    QString message; // one German sentence when kind is Error, else empty
    // The world the table sets: the duration from its time column, each
    // diagram's scale by the automatic rule for an opened table (the smallest
    // of 10 … 1000 that holds its curve), speeds in m/s.
    MotionWorld world{};
};

// The header "t (s),s (m),v (m/s),a (m/s²)" in UTF-8 and 750 rows, comma
// separated, with a decimal point and '\n' line ends. Row i holds the time
// i * T / 750, T being the total time 750 * timeStep rounded to a float (so the
// usual step of 10/750 s gives exact multiples of 10/750 rather than
// multiples of the float step), and the three samples in the shortest text
// that reads back to the same float: -0 stays "-0", ±FLT_MAX and denormals
// are written in full.
QByteArray WriteMotionCsv(const Curve &s, const Curve &v, const Curve &a, float timeStep);

// Recognises a saved motion by its first non-blank line: exactly the four
// columns t, s, v, a in this order, each perhaps with a unit in parentheses or
// brackets, in any case, quoted or not. Cells are separated by commas,
// semicolons or tabs; with semicolons or tabs a decimal comma is accepted too,
// so a file a German spreadsheet saved again still opens. A UTF-8 or UTF-16
// byte order mark and LF, CRLF or CR line ends are accepted, and blank lines
// are skipped. Exactly 750 rows must follow, every cell a finite number. The
// samples are rounded once, from the decimal text to float, and held at
// ±FLT_MAX beyond the float range; "NaN" and infinities are refused.
//
// The duration T comes from the time column, t of row i being i · T / 750:
// of the Durations, the one the last row's t · 750 / 749 lies within 1 % of
// (a spreadsheet may round t to four digits). A time column that fits none,
// as a table edited by hand may have, gives 10 s, the one duration tables had
// before there were others.
MotionFileResult ReadMotionCsv(const QByteArray &bytes);
