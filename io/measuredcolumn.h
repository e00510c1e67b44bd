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

// The factor that turns values of the unit into m, m/s or m/s² for the
// quantity: "cm" gives 0.01 for a position, "km/h" 1/3.6 for a velocity. A
// unit that is not one of the quantity's gives 1, the values taken as they
// are.
double UnitFactor(const QString &unit, DiagramId quantity);

// Proposes the column to import. Each column that holds a value scores 2 when
// its unit is one of a position, velocity or acceleration (m, cm, km, m/s,
// km/h, m/s², m/s^2, m/s/s, ...), and 1 more when its name says the same
// quantity (Position, Ort, Weg, Distance, Speed, Geschwindigkeit, v,
// Acceleration, Beschleunigung, a, ...); a name alone scores 1. The first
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

// The shortest of the Durations whose window holds `seconds` of a recording
// (its last sample at 749 / 750 of it); 120 s for anything longer, and for
// what is not a number.
float CoveringDuration(double seconds);
