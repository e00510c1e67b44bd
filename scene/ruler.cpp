// The ruler's labels, from the value axis of the s diagram.
#include "ruler.h"

#include "chart.h"
#include "motionworld.h"

#include <QStringList>

#include <cmath>

std::vector<RulerMark> RulerMarks(float trackScale)
{
    if (!(trackScale > 0.0f) || !std::isfinite(trackScale))
        trackScale = DefaultScale;
    std::vector<double> values;
    const QStringList labels = ValueLabels(double(trackScale), &values);
    std::vector<RulerMark> marks;
    marks.reserve(values.size());
    // The axis names its values from the top; the ruler reads from the left,
    // with a plain minus and its unit.
    for (qsizetype k = labels.size() - 1; k >= 0; --k) {
        const double metres = values[std::size_t(k)];
        QString text = labels[k];
        text.replace(QChar(0x2212), QLatin1Char('-'));
        if (metres != 0.0)
            text += QStringLiteral(" m");
        marks.push_back(RulerMark{metres, MarkerColumn(metres, trackScale), text});
    }
    return marks;
}
