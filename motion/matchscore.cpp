// Root-mean-square deviation and match percent; the choice of the percent is
// explained in matchscore.h.
#include "matchscore.h"

#include <algorithm>
#include <cmath>

namespace {

// A tenth of the scale: the least yardstick.
constexpr double FloorOfScale = 0.1;

void Order(int &first, int &last)
{
    first = std::clamp(first, 0, SampleCount - 1);
    last = std::clamp(last, 0, SampleCount - 1);
    if (first > last)
        std::swap(first, last);
}

// Root mean square of f(i) over first..last. Float samples differ by at most
// 2 * FLT_MAX, whose square (about 1e77) and 750 of them fit in a double: the
// sum cannot overflow.
template <typename F> double RootMeanSquare(int first, int last, F f)
{
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        const double d = f(i);
        sum += d * d;
    }
    return std::sqrt(sum / (last - first + 1));
}

} // namespace

double MatchYardstick(const Curve &target, float scale, int first, int last)
{
    Order(first, last);
    const double size = RootMeanSquare(first, last, [&](int i) { return double(target[i]); });
    const double floor = scale > 0.0f ? FloorOfScale * double(scale) : 0.0;
    // A target sample that is not a number leaves none (NaN), whatever the floor.
    return std::isnan(size) ? size : std::max(size, floor);
}

MatchScore ScoreRange(const Curve &target, const Curve &attempt, float scale, int first, int last)
{
    Order(first, last);
    MatchScore score;
    score.samples = last - first + 1;
    score.rms = RootMeanSquare(first, last, [&](int i) { return double(attempt[i]) - double(target[i]); });

    const double yardstick = MatchYardstick(target, scale, first, last);
    const double fraction = yardstick > 0.0 ? 1.0 - score.rms / yardstick : (score.rms == 0.0 ? 1.0 : 0.0);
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
