// The table for spreadsheets. See spreadsheettable.h.
#include "spreadsheettable.h"

#include <QCoreApplication>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The header's texts share one context in the translations.
struct TableTexts {
    Q_DECLARE_TR_FUNCTIONS(TableTexts)
};

// FourDigitText compares these limits with the exponent after rounding: 999960000000000 becomes
// 1.000e+15 and is therefore written as "1E+15", although the value itself is below 1e15.
constexpr int Digits = 4;
constexpr int LowestFixedExponent = -6;
constexpr int HighestFixedExponent = 14;

} // namespace

QString FourDigitText(double value, QChar decimalMark)
{
    // Zero is caught first so that -0 loses its sign. Infinities and NaN must leave here too,
    // since their text holds no 'e' for the parsing below to find.
    if (value == 0.0 || !std::isfinite(value))
        return value == 0.0 ? QStringLiteral("0") : QString::number(value);
    // "-d.dddE±x": the digits correctly rounded from the exact double.
    char buffer[32];
    // The precision counts the digits after the point, hence one less than Digits. A carry from
    // rounding is already in the exponent: 9999.6 gives "1.000e+04".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                       Digits - 1);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    QString digits;
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += QLatin1Char(c);
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus sign, so only '+' is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // At least one digit stays, because the branches below take digits.front() as the leading
    // digit.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result = negative ? QStringLiteral("-") : QString();
    if (exponent < LowestFixedExponent || exponent > HighestFixedExponent) {
        result += digits.front();
        if (digits.size() > 1)
            result += decimalMark + digits.mid(1);
        return result + QStringLiteral("E%1%2").arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                            .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    // With exponent -2 and digits "1333", one zero follows the mark: "0,01333".
    if (exponent < 0)
        return result + QLatin1Char('0') + decimalMark + QString(-exponent - 1, QLatin1Char('0')) + digits;
    // The digits end at or before the units place, so zeros fill up to it: 12345.6 has the digits
    // "1235" and exponent 4, which needs one zero and gives "12350".
    if (digits.size() <= exponent + 1)
        return result + digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    return result + digits.left(exponent + 1) + decimalMark + digits.mid(exponent + 1);
}

QString FourDigitRows(const Curve &s, const Curve &v, const Curve &a, float timeStep, QChar separator,
                      QChar decimalMark)
{
    // T goes through StoreSample first, so the times derive from the rounded total and not from
    // timeStep itself.
    const double total = double(StoreSample(double(timeStep) * SampleCount));
    QString out;
    out.reserve(SampleCount * 36);
    for (int i = 0; i < SampleCount; ++i) {
        // Each time is computed from its index rather than by adding up steps, so no rounding
        // error accumulates. The last row is at 749 * T / 750, one step before T.
        out += FourDigitText(double(i) * total / SampleCount, decimalMark) + separator;
        out += FourDigitText(double(s[i]), decimalMark) + separator;
        out += FourDigitText(double(v[i]), decimalMark) + separator;
        out += FourDigitText(double(a[i]), decimalMark) + QLatin1Char('\n');
    }
    return out;
}

TableMarks SpreadsheetMarks(const QLocale &locale)
{
    if (locale.decimalPoint() == QStringLiteral(","))
        return {QLatin1Char(';'), QLatin1Char(',')};
    return {QLatin1Char(','), QLatin1Char('.')};
}

QByteArray WriteSpreadsheetTable(const Curve &s, const Curve &v, const Curve &a, float timeStep,
                                 const QLocale &locale)
{
    const TableMarks marks = SpreadsheetMarks(locale);
    const QStringList header{TableTexts::tr("t in s"), TableTexts::tr("s in m"), TableTexts::tr("v in m/s"),
                             TableTexts::tr("a in m/s²")};
    const QString text = header.join(marks.separator) + QLatin1Char('\n') +
                         FourDigitRows(s, v, a, timeStep, marks.separator, marks.decimalMark);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
