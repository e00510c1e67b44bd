// The help texts of the controls, as one table of German source texts,
// translated where they are set.
#include "helptexts.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "motiondocument.h"
#include "motionworld.h"
#include "worldlabels.h"

namespace {

// Gives controls, found by their object name, their tooltips, status-bar lines and pointer shapes.
// The rows of Texts hold German strings that are merely marked for translation; ApplyHelpTexts
// looks them up in the context "HelpTexts" and stores the results in the widgets, so it has to run
// after the controls exist, and again before a new language can show. CoarseScaleStatus and
// FirstStartHint hand out single status lines on request and share their constants with the table,
// so both places tell the user the same.
struct HelpText {
    const char *name;    // objectName of the control
    // With nullptr the widget's tooltip is left as it is, not cleared.
    const char *tip;     // tooltip; none over a picture that is drawn on or watched
    // Unlike tip this is used without a null check, so a new row has to give one.
    const char *status;  // status-bar line
    // The arrow stands for "set nothing": the control keeps the pointer it has or inherits from
    // its parent, so a row cannot force an arrow.
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// Stands outside the table because CoarseScaleStatus returns it too. Its numbers are fixed text
// and have to be kept in step with the coarse scales by hand.
const char *const CoarseScale = QT_TRANSLATE_NOOP("HelpTexts", "v bis ±25 m/s, a bis ±50 m/s² statt ±10.");

// Shared by the three diagrams, their three frames and FirstStartHint.
const char *const DrawHere = QT_TRANSLATE_NOOP(
    "HelpTexts", "Linke Maustaste: freihand zeichnen · rechte Maustaste: gerade Linie · Strg: waagrecht");

// A tooltip would lie over the curve being drawn, the car being dragged or the
// needle being read: the diagrams, their frames, the dials and the time cursor
// explain themselves in the status bar only.
const HelpText Texts[] = {
    {"sbox", nullptr, DrawHere, Qt::CrossCursor},
    {"vbox", nullptr, DrawHere, Qt::CrossCursor},
    {"abox", nullptr, DrawHere, Qt::CrossCursor},
    {"ShapeRs", nullptr, DrawHere, Qt::CrossCursor},
    {"ShapeRv", nullptr, DrawHere, Qt::CrossCursor},
    {"ShapeRa", nullptr, DrawHere, Qt::CrossCursor},
    {"ScrollBars0", QT_TRANSLATE_NOOP("HelpTexts", "Startwert von s"),
     QT_TRANSLATE_NOOP("HelpTexts", "Verschiebt die ganze Ortskurve (Pfeiltasten oder Mausrad)."), Qt::ArrowCursor},
    {"ScrollBarv0", QT_TRANSLATE_NOOP("HelpTexts", "Startwert von v"),
     QT_TRANSLATE_NOOP("HelpTexts", "Verschiebt die ganze Geschwindigkeitskurve (Pfeiltasten oder Mausrad)."),
     Qt::ArrowCursor},
    {"ScrollBara0", QT_TRANSLATE_NOOP("HelpTexts", "Startwert von a"),
     QT_TRANSLATE_NOOP("HelpTexts", "Verschiebt die ganze Beschleunigungskurve (Pfeiltasten oder Mausrad)."),
     Qt::ArrowCursor},
    {"ScrollBarS", QT_TRANSLATE_NOOP("HelpTexts", "Ort s live vorgeben"),
     QT_TRANSLATE_NOOP("HelpTexts", "Gedrückt halten und ziehen: nimmt den Ort s in Echtzeit auf."),
     Qt::SizeVerCursor},
    {"ScrollbarV", QT_TRANSLATE_NOOP("HelpTexts", "Geschwindigkeit v live vorgeben"),
     QT_TRANSLATE_NOOP("HelpTexts", "Gedrückt halten und ziehen: nimmt die Geschwindigkeit v in Echtzeit auf."),
     Qt::SizeVerCursor},
    {"ScrollbarA", QT_TRANSLATE_NOOP("HelpTexts", "Beschleunigung a live vorgeben"),
     QT_TRANSLATE_NOOP("HelpTexts", "Gedrückt halten und ziehen: nimmt die Beschleunigung a in Echtzeit auf."),
     Qt::SizeVerCursor},
    {"ButtonPlay", QT_TRANSLATE_NOOP("HelpTexts", "Bewegung abspielen (Leertaste)"),
     QT_TRANSLATE_NOOP("HelpTexts", "Das Auto fährt die gezeichnete Bewegung ab."), Qt::ArrowCursor},
    {"ButtonRecord", QT_TRANSLATE_NOOP("HelpTexts", "Bewegung aufnehmen"),
     QT_TRANSLATE_NOOP("HelpTexts", "Zehn Sekunden Aufnahme: das Auto ziehen oder einen Balken rechts halten."),
     Qt::ArrowCursor},
    {"ButtonReset", QT_TRANSLATE_NOOP("HelpTexts", "Alles auf null"),
     QT_TRANSLATE_NOOP("HelpTexts", "Setzt alle drei Kurven auf null und das Auto an den Start."), Qt::ArrowCursor},
    {"ButtonSmooth", QT_TRANSLATE_NOOP("HelpTexts", "Glättet v; s und a folgen. Macht gezogene Aufnahmen lesbar."),
     QT_TRANSLATE_NOOP("HelpTexts", "Glättet die Geschwindigkeit; Ort und Beschleunigung folgen."), Qt::ArrowCursor},
    {"CheckBoxa", QT_TRANSLATE_NOOP("HelpTexts", "Beschleunigung zeigen"),
     QT_TRANSLATE_NOOP("HelpTexts", "Zeigt das Beschleunigungsdiagramm und den Beschleunigungsmesser."),
     Qt::ArrowCursor},
    {"CheckBoxSkala", QT_TRANSLATE_NOOP("HelpTexts", "Gröbere Skala"),
     CoarseScale, Qt::ArrowCursor},
    {"Image32Tacho", nullptr, QT_TRANSLATE_NOOP("HelpTexts", "Zeigt die Geschwindigkeit des Autos."),
     Qt::ArrowCursor},
    {"Image32Beschl", nullptr, QT_TRANSLATE_NOOP("HelpTexts", "Der Duftbaum pendelt mit der Beschleunigung."),
     Qt::ArrowCursor},
    {"Zeitlinie", nullptr,
     QT_TRANSLATE_NOOP("HelpTexts", "Ziehen: zu einem Zeitpunkt springen (wenn keine Fahrt läuft)."),
     Qt::SizeHorCursor},
};

} // namespace

// Returns the German source text, not a translation; a lookup in the context "HelpTexts" gives it
// in the interface's language. The pointer is to a literal and stays valid for the whole run.
const char *FirstStartHint() { return DrawHere; }

// All five strings go into one arg call, which fills the places in a single pass: the unit goes
// into both %2, and text already put in is not searched for markers again. For 20 and 5 in m/s, %4
// is made from 20 and %5 from 5, while %1 and %3 come from ShownScale.
QString CoarseScaleStatus(float v, float a, bool kilometres)
{
    // The fixed line names m/s and one common ±10, so both scales must be the fine one; 10 and 10
    // told in km/h go on to the general text.
    if (v == FineScale && a == FineScale && !kilometres)
        return QCoreApplication::translate("HelpTexts", CoarseScale);
    // Applies to the two v numbers only; a stays in m/s² under either unit. At 3.6 km/h to 1 m/s,
    // a saved v scale of 10 is told as 36.
    const double factor = kilometres ? SpeedUnitFactor(SpeedUnit::KilometresPerHour) : 1.0;
    // The scales the lesson shows coarse (MotionDocument::ShownScale), and the saved ones.
    return QCoreApplication::translate("HelpTexts", "v bis ±%1 %2, a bis ±%3 m/s² statt ±%4 %2 und ±%5 m/s².")
        .arg(LabelNumber(double(MotionDocument::ShownScale(DiagramV, v, true)) * factor),
             kilometres ? QStringLiteral("km/h") : QStringLiteral("m/s"),
             LabelNumber(double(MotionDocument::ShownScale(DiagramA, a, true))), LabelNumber(double(v) * factor),
             LabelNumber(double(a)));
}

// A repeated call overwrites the earlier texts. The scene box has no row in the table and is
// handled after the loop, with a status line alone.
void ApplyHelpTexts(QWidget &content)
{
    for (const HelpText &h : Texts) {
        // Searches all levels below content, not just its direct children. Names compare with
        // case: it is ScrollBarS but ScrollbarV and ScrollbarA, as in the layout table.
        QWidget *w = content.findChild<QWidget *>(QString::fromLatin1(h.name));
        // A name without a widget is passed over silently, so a misspelt row shows only as a
        // missing help text.
        if (!w)
            continue;
        if (h.tip)
            w->setToolTip(QCoreApplication::translate("HelpTexts", h.tip));
        w->setStatusTip(QCoreApplication::translate("HelpTexts", h.status));
        if (h.cursor != Qt::ArrowCursor)
            w->setCursor(h.cursor);
    }
    // The car: its hand is set where the pointer is, over the picture only.
    if (QWidget *scene = content.findChild<QWidget *>(QStringLiteral("autoBox")))
        scene->setStatusTip(QCoreApplication::translate(
            "HelpTexts", "Auto mit der linken Maustaste ziehen: nimmt den Ort s in Echtzeit auf."));
}
