// The names the program gives each diagram's quantity, in the language
// shown: "Ort s", "Geschwindigkeit v", "Beschleunigung a". Every list,
// box and menu that offers the diagrams takes them from here.
#pragma once

#include "diagramtable.h"

#include <QLocale>
#include <QString>

QString QuantityName(DiagramId id);

// Numbers as the interface writes them: German, unless the program was started
// in English (its default locale then is an English one); no group separators.
QLocale InterfaceLocale();
