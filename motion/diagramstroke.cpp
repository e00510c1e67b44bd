// Freehand strokes and start-value shifts. Values are computed in double and
// rounded to float once, when they are stored.
#include "diagramstroke.h"

#include <algorithm>
#include <cstdint>

void WriteStroke(Curve &curve, float scale, int penX, int penY, int x, int y)
{
    if (x == penX) {
        if (x >= 0 && x < SampleCount)
            curve[x] = float(RowToValue(double(y), scale));
        return;
    }
    // The integer product is formed in double: exact up to 2^53, so it equals
    // the 32-bit product wherever that one fits, and it cannot wrap for
    // far-off pointer positions.
    const double rise = double(std::int64_t(y) - penY);
    const double run = double(std::int64_t(x) - penX);
    const std::int64_t from = std::max<std::int64_t>(std::min(penX, x), 0);
    const std::int64_t to = std::min<std::int64_t>(std::max(penX, x), SampleCount - 1);
    for (std::int64_t j = from; j <= to; ++j) {
        const double yj = double(penY) + (rise * double(j - penX)) / run;
        curve[j] = float(RowToValue(yj, scale));
    }
}

void ShiftCurve(Curve &curve, double target)
{
    const float delta = StoreSample(target - double(curve[0]));
    for (float &sample : curve)
        sample = StoreSample(double(sample) + double(delta));
}
