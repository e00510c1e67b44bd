// A number field that takes what teachers type: a decimal comma and a decimal
// point alike, whatever the language of the program ("9,5" and "9.5" are both
// nine and a half seconds). It shows numbers with the mark of its locale and
// never groups thousands, so that a point cannot be read as a separator.
#pragma once

#include <QDoubleSpinBox>

class NumberField : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit NumberField(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;

private:
    QString withOwnMark(QString text) const;
};
