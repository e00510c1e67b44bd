// Placing the labels that tell a motion's world. See worldlabels.h.
#include "worldlabels.h"

#include <QLabel>
#include <QLocale>

namespace {

// The labels of the world are bold 15 px, as the layout table sets them.
constexpr int LabelPixels = 15;
constexpr int SmallestPixels = 9;

void SetPixels(QLabel *label, int pixels)
{
    QFont font = label->font();
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        label->setFont(font);
    }
}

} // namespace

QString LabelNumber(double value)
{
    QString text = QString::number(value, 'g', 6);
    const QLocale locale;
    text.replace(QLatin1Char('.'), locale.language() == QLocale::English ? locale.decimalPoint() : QStringLiteral(","));
    return text;
}

void ShowLayoutRow(QLabel *label, const ControlSpec &row)
{
    SetPixels(label, LabelPixels);
    label->setText(row.caption);
    // As the window builds it: the row's box, grown to the caption where the font is wider.
    label->setGeometry(row.left, label->y(), row.width, row.height);
    label->resize(label->size().expandedTo(label->sizeHint()));
}

void ShowScaleText(QLabel *label, const QString &text, const ControlSpec &row, int leftLimit)
{
    SetPixels(label, LabelPixels);
    // The box the row's own caption gets (the row's, grown where the font is wider).
    label->setText(row.caption);
    const QSize box = QSize(row.width, row.height).expandedTo(label->sizeHint());
    label->setText(text);
    QSize hint = label->sizeHint();
    if (hint.width() <= box.width()) { // as the scale 10 and the coarse 25 and 50 always stood
        label->setGeometry(row.left, row.top, box.width(), box.height());
        return;
    }
    const int right = row.left + box.width();
    for (int pixels = LabelPixels - 1; hint.width() > right - leftLimit && pixels >= SmallestPixels; --pixels) {
        SetPixels(label, pixels);
        hint = label->sizeHint();
    }
    // Smaller type stays on the middle of the row.
    label->setGeometry(right - hint.width(), row.top + (row.height - hint.height()) / 2, hint.width(), hint.height());
}

void ShowCentredText(QLabel *label, const QString &text, int centre)
{
    SetPixels(label, LabelPixels);
    label->setText(text);
    const QSize hint = label->sizeHint();
    label->setGeometry(centre - hint.width() / 2, label->y(), hint.width(), hint.height());
}
