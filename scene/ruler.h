// The metre ruler above the road: its bar spans the scene columns 150 … 750 for
// -L … +L, L the s scale (its ten red stripes are L / 10 wide), and its labels
// name the marks the s diagram's value axis names (ValueLabels): "-10 m",
// "-5 m", "0", "+5 m", "+10 m" at L = 10, "-100 m" … "+100 m" every 50 m at
// L = 100, "-1 m", "-0,5 m" … at L = 1, with the interface's decimal mark.
#pragma once

#include <QString>
#include <vector>

struct RulerMark {
    double metres;
    double column; // the scene column of the mark, MarkerColumn(metres, L)
    QString text;
};

// The ruler's labelled marks from the left; a scale that is not a positive
// finite number counts as 10.
std::vector<RulerMark> RulerMarks(float trackScale);
