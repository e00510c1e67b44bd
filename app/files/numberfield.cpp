// The number field. Typed text is brought to the field's own decimal mark
// before QDoubleSpinBox judges it, so range, decimals, prefix and suffix
// behave as in any spin box.
#include "numberfield.h"

#include <QLocale>

NumberField::NumberField(QWidget *parent) : QDoubleSpinBox(parent)
{
    setGroupSeparatorShown(false);
}

QString NumberField::withOwnMark(QString text) const
{
    const QString mark = locale().decimalPoint();
    for (const QChar other : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (QString(other) != mark)
            text.replace(other, mark);
    }
    return text;
}

QValidator::State NumberField::validate(QString &text, int &pos) const
{
    text = withOwnMark(text); // the same length: the cursor stays where it was
    return QDoubleSpinBox::validate(text, pos);
}

double NumberField::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(withOwnMark(text));
}
