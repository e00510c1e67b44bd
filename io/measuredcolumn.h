// Which column of a measured table to take as what, and that column brought
// onto the 750 samples of the window of a duration (10 s unless told):
// proposing a column and its quantity, the factor of a unit into SI units, the
// duration that covers a recording, and resampling.
#pragma once

#include "diagramtable.h"
#include "measuredtable.h"
#include "motionrecord.h"
#include "motionworld.h"

#include <QString>

#include <vector>

struct ColumnProposal {
    int column = 0; // index into MeasuredTable::columns
    DiagramId quantity = DiagramS;
    double factor = 1.0;     // multiplies the values into m, m/s or m/s²
    bool recognised = false; // false: nothing in the table said what a column is
};

// What the import makes of a table: which column, as which quantity, in which
// unit, which stretch of its time, and how the motion starts and ends. The
// import dialog starts from ProposeImport and returns one; ImportedCurve makes
// the curve of it.
enum class AfterData {
    Zero,     // v or a is 0 after the data: the car stops, or keeps its last velocity
    HoldLast, // the last value holds (a position always holds its last value)
};

constexpr double StandardGravity = 9.80665; // m/s²

struct ImportChoice {
    int column = -1; // index into MeasuredTable::columns
    DiagramId quantity = DiagramS;
    double factor = 1.0;     // multiplies the values into m, m/s or m/s²
    double timeFactor = 1.0; // seconds per unit of the file's time numbers (MeasuredTable::timeFactor unless changed)
    double start = 0.0;      // the stretch's start, in s on the table's time axis
    float duration = 10.0f;  // one of Durations
    bool zeroStart = false;  // the first value of the stretch is subtracted
    double s0 = 0.0;         // the start values of the integrated curves, in m and m/s
    double v0 = 0.0;
    AfterData after = AfterData::Zero;
    bool withoutG = false; // an acceleration that includes gravity: g is taken off
    double gravity = 0.0;  // what withoutG takes off, in m/s²: +g or -g by the sign the phone reads at rest
    bool reversed = false; // every value times -1 (after g is taken off): a sensor that faced the other way
};

// The factor that turns values of the unit into m, m/s or m/s² for the
// quantity: "cm" gives 0.01 for a position, "km/h" 1/3.6 for a velocity. A
// unit that is not one of the quantity's gives 1, the values taken as they
// are.
double UnitFactor(const QString &unit, DiagramId quantity);

// Whether the unit is one of a position, velocity or acceleration as above.
bool IsMotionUnit(const QString &unit);

// Proposes the column to import. Each column that holds a value (and is no
// time column) scores 4 when its unit is one of a position, velocity or
// acceleration (m, cm, km, m/s, km/h, m/s², m/s^2, m/s/s, g, ...), 2 more when
// its name says the same quantity (Position, Ort, Weg, Strecke, Distance,
// Speed, Tempo, Geschwindigkeit, v, Acceleration, Beschleunigung, Acc, AccX,
// Accelerometer, a, ...) and 1 more for a name that may mean the quantity but
// rarely is the motion (Height, Altitude, Depth, Höhe, g); a name alone
// scores 2 or 1. The first
// column with the best score fixes the quantity; among the best-scoring
// columns of that quantity the one whose values (in SI units) vary most, by
// standard deviation, is taken: of a sensor's x, y and z axes that is the one
// the motion was along. When no column scores, the first column that holds a
// value is proposed as a position with factor 1 and recognised is false.
ColumnProposal ProposeColumn(const MeasuredTable &table);

// The 750 samples of the window of `duration` seconds, sample i at
// startTime + i * duration / 750 s (i * 10 / 750 s by default, as always),
// interpolated linearly between the data points and multiplied by factor.
// Before the first point its value holds, after the last point the last
// value. Points whose value is not finite (the NaN gaps of a column) are left
// out; without any point every sample is 0. time must be increasing, as
// MeasuredTable's is; both vectors are read up to the shorter's length.
// Samples are stored with StoreSample.
Curve ResampleColumn(const std::vector<double> &time, const std::vector<double> &values, double startTime,
                     double factor, double duration = 10.0);

// The stretch of a column's own time where it moves: from shortly before the
// first value that leaves its start (the median of the first twentieth) by
// more than a fifth of the largest departure, to shortly after the last value
// that is that far from its end. Each end is widened to where the values
// stand within the noise of the first (last) twentieth, so that a slow ramp
// is taken from its foot; a step that stays (a fall still falling) moves to
// the end of the recording. The margin is a tenth of the stretch, 0.1 s to
// 1 s, within the recording. A column that never leaves its start gives the
// whole recording.
struct MeasuredStretch {
    double start = 0.0;
    double end = 0.0;
};
MeasuredStretch MovingStretch(const std::vector<double> &time, const std::vector<double> &values);

// The smallest and largest finite value of a column; both NaN without one.
struct ValueRange {
    double low = 0.0;
    double high = 0.0;
};
ValueRange RangeOf(const std::vector<double> &values);

// +g or -g when the column starts (the median of its first twentieth, where
// a recording waits for the motion) within 1 m/s² of g or -g, in m/s², as a
// resting phone's reading that includes gravity does along the vertical; else
// 0. A fall that fills most of a recording without g reads near g too, but
// not at its start.
double GravityIn(const std::vector<double> &values, double factor);

// The time of a column: its own time column or the table's.
const std::vector<double> &TimeOf(const MeasuredTable &table, int column);

// What the table proposes: the column of ProposeColumn, the table's time
// unit, the whole recording where the longest duration holds it (else its
// moving stretch) and the duration it fits (StretchDuration), a zero
// start for a position, the start values 0, the values after the data 0, and
// "without g" when the proposed acceleration includes gravity.
ImportChoice ProposeImport(const MeasuredTable &table);

// The curve of a choice: the column resampled onto the stretch (its times
// scaled from table.timeFactor to choice.timeFactor), in SI units, less g
// with withoutG, turned round with reversed, less its first value of the
// stretch with zeroStart, plus s0
// for a position that starts at 0. After the last point a position holds its
// last value; v and a are 0 there unless after is HoldLast. Before the first
// point the first value holds. All samples 0 for a column that is not in the
// table.
Curve ImportedCurve(const MeasuredTable &table, const ImportChoice &choice);

// A value of the column as the choice takes it, before any start value: in SI
// units, less g with withoutG, turned round with reversed.
double ChosenValue(const ImportChoice &choice, double raw);

// The shortest of the Durations that a stretch of `seconds` fits: its last
// point may fall on the window's end, just after the last sample. 120 s for
// anything longer, and for what is not a number.
float StretchDuration(double seconds);

// The shortest of the Durations whose window holds `seconds` of a recording
// (its last sample at 749 / 750 of it); 120 s for anything longer, and for
// what is not a number.
float CoveringDuration(double seconds);
