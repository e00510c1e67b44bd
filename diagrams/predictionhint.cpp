// The hidden diagram's line on where the prediction goes.
#include "predictionhint.h"

#include "diagrampainter.h"
#include "overlays.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

constexpr int HintPixelSize = 13;
constexpr QPoint HintCorner(6, 4); // from the diagram's top left corner to the text's
// Lighter than the prediction's own grey: the line is no curve.
const QColor HintColour(0x78, 0x78, 0x78);

} // namespace

QString PredictionHintText() { return QCoreApplication::translate("Diagrams", "Vorhersage hier zeichnen"); }

QRect PaintPredictionHint(QImage &diagram)
{
    if (!IsDiagramPicture(diagram))
        return QRect();
    const OverlayText &font = OverlayText::ofSize(HintPixelSize);
    const QString text = PredictionHintText();
    QPainter painter(&diagram);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(HintColour);
    font.draw(painter, QPointF(HintCorner.x(), HintCorner.y() + font.ascent()), text);
    return QRect(HintCorner.x(), HintCorner.y(), int(std::ceil(font.width(text))), font.lineHeight());
}
