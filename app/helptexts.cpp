// The help texts of the controls, as one table.
#include "helptexts.h"

#include <QWidget>

namespace {

// Gives the window's controls their tooltips, status-bar lines and mouse cursors from one constant
// table. ApplyHelpTexts walks the table, looks each row's control up by object name below the
// given widget and sets the row's texts on it; a name that finds no control is skipped silently.
// The scene picture is handled after the loop, because it gets a status line only. FirstStartHint
// hands out the drawing hint that the diagram rows share.
struct HelpText {
    // Must match the object name exactly, including case: "ScrollBarS" but "ScrollbarV".
    const char *name;    // objectName of the control
    const char *tip;     // tooltip
    const char *status;  // status-bar line
    // The arrow stands for "leave the cursor alone", so a row cannot force an arrow on a control.
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// UTF-8, with "·" and umlauts: whoever shows it must decode it as such.
const char *const DrawHere = "Linke Maustaste: freihand zeichnen · rechte Maustaste: gerade Linie · Strg: waagrecht";

const HelpText Texts[] = {
    {"sbox", "Ort s über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"vbox", "Geschwindigkeit v über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"abox", "Beschleunigung a über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"ShapeRs", "Ort s über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"ShapeRv", "Geschwindigkeit v über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"ShapeRa", "Beschleunigung a über der Zeit: hier zeichnen", DrawHere, Qt::CrossCursor},
    {"ScrollBars0", "Startwert von s", "Verschiebt die ganze Ortskurve (Pfeiltasten oder Mausrad).", Qt::ArrowCursor},
    {"ScrollBarv0", "Startwert von v", "Verschiebt die ganze Geschwindigkeitskurve (Pfeiltasten oder Mausrad).",
     Qt::ArrowCursor},
    {"ScrollBara0", "Startwert von a", "Verschiebt die ganze Beschleunigungskurve (Pfeiltasten oder Mausrad).",
     Qt::ArrowCursor},
    {"ScrollBarS", "Ort s live vorgeben", "Gedrückt halten und ziehen: nimmt den Ort s in Echtzeit auf.",
     Qt::SizeVerCursor},
    {"ScrollbarV", "Geschwindigkeit v live vorgeben",
     "Gedrückt halten und ziehen: nimmt die Geschwindigkeit v in Echtzeit auf.", Qt::SizeVerCursor},
    {"ScrollbarA", "Beschleunigung a live vorgeben",
     "Gedrückt halten und ziehen: nimmt die Beschleunigung a in Echtzeit auf.", Qt::SizeVerCursor},
    {"ButtonPlay", "Bewegung abspielen (Leertaste)", "Das Auto fährt die gezeichnete Bewegung ab.", Qt::ArrowCursor},
    {"ButtonRecord", "Bewegung aufnehmen", "Zehn Sekunden Aufnahme: das Auto ziehen oder einen Balken rechts halten.",
     Qt::ArrowCursor},
    {"ButtonReset", "Alles auf null", "Setzt alle drei Kurven auf null und das Auto an den Start.", Qt::ArrowCursor},
    {"ButtonSmooth", "Kurven glätten", "Glättet die Geschwindigkeit; Ort und Beschleunigung folgen.", Qt::ArrowCursor},
    {"CheckBoxa", "Beschleunigung zeigen", "Zeigt das Beschleunigungsdiagramm und den Beschleunigungsmesser.",
     Qt::ArrowCursor},
    {"CheckBoxSkala", "Gröbere Skala", "v bis ±25 m/s, a bis ±50 m/s² statt ±10.", Qt::ArrowCursor},
    {"Image32Tacho", "Tacho: Geschwindigkeit v in m/s", "Zeigt die Geschwindigkeit des Autos.", Qt::ArrowCursor},
    {"Image32Beschl", "Beschleunigung a in m/s²", "Der Duftbaum pendelt mit der Beschleunigung.", Qt::ArrowCursor},
    {"Zeitlinie", "Zeit", "Ziehen: zu einem Zeitpunkt springen (wenn keine Fahrt läuft).", Qt::SizeHorCursor},
};

} // namespace

// Points to a string literal, valid for the whole run and not to be freed.
const char *FirstStartHint() { return DrawHere; }

void ApplyHelpTexts(QWidget &content)
{
    // Controls must exist and carry their object names before this runs; one created later gets
    // nothing.
    for (const HelpText &h : Texts) {
        // Searches children at every depth, but never content itself.
        QWidget *w = content.findChild<QWidget *>(QString::fromLatin1(h.name));
        if (!w)
            continue;
        w->setToolTip(QString::fromUtf8(h.tip));
        w->setStatusTip(QString::fromUtf8(h.status));
        // Setting even an arrow would stop the control from taking over its parent's cursor.
        // "sbox" gets the cross, while "ButtonPlay" is left as it was.
        if (h.cursor != Qt::ArrowCursor)
            w->setCursor(h.cursor);
    }
    // The car: its tooltip and hand are set where the pointer is, over the picture only.
    if (QWidget *scene = content.findChild<QWidget *>(QStringLiteral("autoBox")))
        scene->setStatusTip(QStringLiteral("Auto mit der linken Maustaste ziehen: nimmt den Ort s in Echtzeit auf."));
}
