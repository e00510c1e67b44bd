// Fuzzes the formula reader with arbitrary text. Beyond what the sanitizers
// catch, it aborts when a formula is read half: a mistake without its message,
// with values or with a place outside the text, values that are not finite or
// beyond a float, a value missing for a time asked, or a motion that comes
// with a mistake or with curves that are not finite; the same for the text
// read as a typed start value.
#include "formula.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

void Check(const QString &text)
{
    const std::vector<double> times{0.0, 0.5, 1.0, 2.5, 9.9866666};
    const FormulaValues got = EvaluateFormula(text, times);
    if (got.ok) {
        if (!got.message.isEmpty() || got.position != 0 || got.values.size() != times.size())
            std::abort();
        for (const double x : got.values)
            if (!std::isfinite(x) || std::fabs(x) > double(std::numeric_limits<float>::max()))
                std::abort();
    } else if (got.message.isEmpty() || !got.values.empty() || got.position < 0 || got.position > text.size() + 1) {
        std::abort();
    }
    Curves start;
    start.s.fill(1.0f);
    const FormulaMotion motion = MotionFromFormula(DiagramV, text, start, 10.0f);
    if (motion.ok != motion.message.isEmpty())
        std::abort();
    if (!motion.ok && motion.curves != Curves{})
        std::abort();
    if (motion.ok)
        for (const Curve *c : {&motion.curves.s, &motion.curves.v, &motion.curves.a})
            for (const float x : *c)
                if (!std::isfinite(x))
                    std::abort();
    for (const DiagramRule &rule : DiagramRules()) {
        const StartValue start = StartValueFromText(rule.id, text);
        if (start.ok != start.message.isEmpty() || (start.ok && !std::isfinite(start.value))
            || start.position < 0 || start.position > text.size() + 1)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Check(QString::fromUtf8(bytes));
    // The same text as the second piece of a formula, so conditions and pieces are reached.
    Check(QStringLiteral("t für t < 1; ") + QString::fromUtf8(bytes));
    return 0;
}
