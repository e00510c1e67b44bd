// The diagrams' names, translated where they are asked for.
#include "diagramnames.h"

#include <QCoreApplication>

namespace {
// Indexed by DiagramId, so the order must follow its values; the macro only marks the texts, and
// QuantityName translates them at each call.
const char *const Names[DiagramCount] = {QT_TRANSLATE_NOOP("Diagrams", "Ort s"),
                                         QT_TRANSLATE_NOOP("Diagrams", "Geschwindigkeit v"),
                                         QT_TRANSLATE_NOOP("Diagrams", "Beschleunigung a")};
} // namespace

QString QuantityName(DiagramId id) { return QCoreApplication::translate("Diagrams", Names[id]); }

QLocale InterfaceLocale()
{
    // An English default keeps its own territory; any other language, French say, becomes German.
    QLocale locale =
        QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::German, QLocale::Germany);
    // Changes only this copy, not the default locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
