// The names the program gives each diagram's quantity, in the language
// shown: "Ort s", "Geschwindigkeit v", "Beschleunigung a". Every list,
// box and menu that offers the diagrams takes them from here.
#pragma once

#include "diagramtable.h"

#include <QString>

QString QuantityName(DiagramId id);
