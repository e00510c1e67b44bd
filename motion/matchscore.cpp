// Root-mean-square deviation and match percent; the choice of the percent is
// explained in matchscore.h.
#include "matchscore.h"

#include <algorithm>
#include <cmath>

MatchScore ScoreRange(const Curve &target, const Curve &attempt, float scale, int first, int last)
{
    first = std::clamp(first, 0, SampleCount - 1);
    last = std::clamp(last, 0, SampleCount - 1);
    if (first > last)
        std::swap(first, last);

    // Float samples differ by at most 2 * FLT_MAX, whose square (about 1e77)
    // and 750 of them fit in a double: the sum cannot overflow.
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        const double d = double(attempt[i]) - double(target[i]);
        sum += d * d;
    }
    MatchScore score;
    score.samples = last - first + 1;
    score.rms = std::sqrt(sum / score.samples);

    const double fraction = scale > 0.0f ? 1.0 - score.rms / double(scale) : (score.rms == 0.0 ? 1.0 : 0.0);
    // Written so that a NaN fraction lands on 0, too.
    score.percent = fraction > 0.0 ? 100.0 * fraction : 0.0;
    return score;
}

MatchScore ScoreAttempt(const Curve &target, const Curve &attempt, float scale)
{
    return ScoreRange(target, attempt, scale, 0, SampleCount - 1);
}

MatchScore ScoreUpTo(const Curve &target, const Curve &attempt, float scale, int k)
{
    return ScoreRange(target, attempt, scale, 0, k);
}
