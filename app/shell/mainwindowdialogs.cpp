// The dialogs and pages the menus open: the world, the motion told exactly,
// the typed start value, the examples, the exercises, the value table, the
// shortcut help, the first steps and the about box; and the speeds the
// motion's duration offers.
#include "mainwindow.h"

#include "examples.h"
#include "exercisedialogs.h"
#include "firststeps.h"
#include "motiondialog.h"
#include "valuetable.h"
#include "worlddialog.h"

#include <QAction>
#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The gestures and keys that are not menu entries.
const char *const MouseAndKeys[][2] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Linke Maustaste in einem Diagramm"),
     QT_TRANSLATE_NOOP("MainWindow", "freihand zeichnen")},
    {QT_TRANSLATE_NOOP("MainWindow", "Rechte Maustaste in einem Diagramm"),
     QT_TRANSLATE_NOOP("MainWindow", "gerade Linie vom Druckpunkt bis zum Loslassen")},
    {QT_TRANSLATE_NOOP("MainWindow", "Strg beim Zeichnen"),
     QT_TRANSLATE_NOOP("MainWindow", "waagrecht: die Höhe bleibt")},
    {QT_TRANSLATE_NOOP("MainWindow", "Auto mit der linken Maustaste ziehen"),
     QT_TRANSLATE_NOOP("MainWindow", "Bewegung aufnehmen")},
    {QT_TRANSLATE_NOOP("MainWindow", "Balken rechts neben einem Diagramm drücken und halten"),
     QT_TRANSLATE_NOOP("MainWindow", "Bewegung aufnehmen: Ort, Geschwindigkeit oder Beschleunigung")},
    {QT_TRANSLATE_NOOP("MainWindow", "Pfeiltasten, Bild↑, Bild↓ auf einem Startwert-Balken"),
     QT_TRANSLATE_NOOP("MainWindow", "die ganze Kurve verschieben")},
    {QT_TRANSLATE_NOOP("MainWindow", "Tab, Umschalt+Tab"),
     QT_TRANSLATE_NOOP("MainWindow", "zum nächsten, vorigen Bedienelement")},
    {QT_TRANSLATE_NOOP("MainWindow", "Leertaste"), QT_TRANSLATE_NOOP("MainWindow", "den Knopf mit dem Fokus drücken")},
    {QT_TRANSLATE_NOOP("MainWindow", "Umschalt + linke Maustaste in einem Diagramm ziehen"),
     QT_TRANSLATE_NOOP("MainWindow", "einen Zeitabschnitt auswählen: Werte an den Enden, Änderung, Mittelwert, "
                                     "Minimum, Maximum und Sekante")},
    {QT_TRANSLATE_NOOP("MainWindow", "Klick in ein Diagramm, solange ein Zeitabschnitt ausgewählt ist"),
     QT_TRANSLATE_NOOP("MainWindow", "die Auswahl aufheben, ohne zu zeichnen")},
    {QT_TRANSLATE_NOOP("MainWindow", "Esc, solange keine Bewegung läuft"),
     QT_TRANSLATE_NOOP("MainWindow", "die Auswahl aufheben")},
    {QT_TRANSLATE_NOOP("MainWindow", "Linke Maustaste auf den Zeitmarken unter den Diagrammen"),
     QT_TRANSLATE_NOOP("MainWindow", "durch die Bewegung fahren: Auto, Zeitlinie und Werte zu diesem Zeitpunkt")},
    {QT_TRANSLATE_NOOP("MainWindow", "„abfahren!“"),
     QT_TRANSLATE_NOOP("MainWindow", "die Bewegung abspielen: das Auto fährt sie, die Zeiger zeigen v und a")},
    {QT_TRANSLATE_NOOP("MainWindow", "„aufnehmen“"),
     QT_TRANSLATE_NOOP("MainWindow", "eine Aufnahme starten: bis zu ihrem Ende gibt das gezogene Auto oder ein "
                                     "gehaltener Balken die Bewegung vor")},
    {QT_TRANSLATE_NOOP("MainWindow", "„Reset“"),
     QT_TRANSLATE_NOOP("MainWindow", "alle Kurven auf null, das Auto zurück auf 0 m")},
    {QT_TRANSLATE_NOOP("MainWindow", "„Kurven glätten“"),
     QT_TRANSLATE_NOOP("MainWindow", "die Geschwindigkeit glätten; Ort und Beschleunigung folgen ihr")},
};

} // namespace

// Moves the dialog without resizing the main window. With the frame ending at x = 999, a dialog
// 400 wide and a screen up to 1919, 1000 + 400 fits and x is 1000. With the frame ending at 1700
// it does not fit, and x becomes 1919 + 1 - 400 = 1520. The + 1 is there because QRect::right() is
// the last pixel inside the rectangle.
void MainWindow::placeBeside(QWidget &dialog) const
{
    // Beside the window where the screen has room, else at its right edge over the
    // scene: the diagrams a dialog changes stay in sight.
    dialog.adjustSize();
    const QRect frame = frameGeometry();
    const QScreen *on = screen();
    // Without a screen the frame itself is the room. The place beside it then never fits, so the
    // dialog lands at the inner right edge of the window.
    const QRect room = on ? on->availableGeometry() : frame;
    const int x = frame.right() + 1 + dialog.width() <= room.right()
                      ? frame.right() + 1
                      : std::max(room.left(), room.right() + 1 - dialog.width());
    // The top lines up with the window, but not above the usable area of the screen, so the title
    // bar stays in reach.
    dialog.move(x, std::max(room.top(), frame.top()));
}

// Shows the table without blocking: show() returns at once, so the motion can change while the
// table is open. updateValueTable() then feeds the new values in.
void MainWindow::showValueTable()
{
    // A table that is still open is closed first, so asking again replaces it instead of adding
    // another window.
    if (m_valueTable)
        m_valueTable->close();
    const Lesson &lesson = m_form->lesson();
    TForm1 *form = m_form;
    auto *dialog = new ValueTableDialog(lesson.motion(), lesson.document().world().speedUnit,
                                        form->stretchSelection().stretch(),
                                        [form](int sample) { form->ShowSampleAt(sample); }, this);
    // No caller waits for this dialog, so it has to delete itself when closed. m_valueTable must
    // read as null after that, since both table methods test it before using it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_valueTable = dialog;
    dialog->show();
}

// Refreshes an open table in place from the same three sources the dialog was built with: motion,
// speed unit and selected stretch. With no table open there is nothing to do.
void MainWindow::updateValueTable()
{
    if (!m_valueTable)
        return;
    const Lesson &lesson = m_form->lesson();
    m_valueTable->setSource(lesson.motion(), lesson.document().world().speedUnit,
                            m_form->stretchSelection().stretch());
}

// Accepting with nothing marked as hidden starts nothing, the same as cancelling.
void MainWindow::startPrediction()
{
    PredictionDialog dialog(m_form->accelerationShown(), this);
    if (dialog.exec() == QDialog::Accepted && !dialog.hidden().empty())
        m_form->StartPrediction(dialog.hidden());
}

// The dialog gets a fresh random seed on each call. The seed that counts is read back from the
// dialog afterwards, together with kind and difficulty, so the three belong together.
void MainWindow::startChallenge()
{
    ChallengeDialog dialog(QRandomGenerator::global()->generate(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A generated challenge is described by its seed, kind and difficulty; otherwise the motion
    // handed over in the dialog becomes the task.
    if (dialog.generated())
        m_form->StartChallenge(dialog.seed(), dialog.kind(), dialog.difficulty());
    else
        m_form->StartChallengeFromMotion(dialog.handedOver());
}

void MainWindow::tellMotion()
{
    if (m_form->lesson().document().locked())
        return;
    MotionDialog dialog(m_form->lesson(), this);
    placeBeside(dialog);
    // The result is not looked at: MotionDialog applies the motion itself in accept() and ends its
    // preview in reject().
    dialog.exec();
}

// Reads one typed quantity, picks the curve from its first letter and sets that curve's start
// value. A locked document, a cancelled input and an empty one all leave without a message; text
// that cannot be read is answered with a warning, and the lesson stays unchanged.
void MainWindow::typeStartValue()
{
    Lesson &lesson = m_form->lesson();
    if (lesson.document().locked())
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, tr("Startwert eingeben"), tr("Startwert, zum Beispiel „s₀ = 2 m“, „v₀ = 1,5 m/s“ oder „v₀ = 36 km/h“:"),
        QLineEdit::Normal, QString(), &ok);
    // This test has to come before front() below, which must not be called on an empty string.
    if (!ok || text.trimmed().isEmpty())
        return;
    // The letter in front names the curve; without one it is s.
    const QChar letter = text.trimmed().front().toLower();
    // "v₀ = 36 km/h" starts with v and goes to DiagramV, "A = 1" is lowered to a and goes to
    // DiagramA, and "2 m" starts with a digit and so falls through to DiagramS.
    const DiagramId id = letter == QLatin1Char('v') ? DiagramV : letter == QLatin1Char('a') ? DiagramA : DiagramS;
    const StartValue value = StartValueFromText(id, text);
    if (!value.ok) {
        QMessageBox::warning(this, tr("Startwert eingeben"), value.message);
        return;
    }
    lesson.setStartValue(id, value.value);
}

// Replaces the motion by an example. The order matters: first the present motion is given up, then
// the example is opened, and last the undo position is noted for the task text.
void MainWindow::openExample(int index)
{
    const Example &example = Examples().at(std::size_t(index));
    Lesson &lesson = m_form->lesson();
    if (lesson.document().locked())
        return;
    m_files->newMotion(); // asks for a changed motion first
    // The answer to the question is read from the state left behind: a motion that is still
    // modified or still has a file path was not given up, so the example must not overwrite it.
    if (m_files->modified() || !m_files->path().isEmpty())
        return; // kept
    // A measurement has no phases to open again.
    const MotionOrigin origin = example.measured.empty() ? MotionOrigin{example.plan, {}} : MotionOrigin{};
    lesson.openMotion(ExampleMotion(example), example.world, tr("Beispiel"), origin);
    // Marked after openMotion(), so that the opened example is the clean state of the undo stack
    // and not the empty motion before it.
    history()->setClean();
    // The task stays beside it until the motion changes.
    m_exampleTask->setText(ExampleTask(example));
    m_exampleTask->show();
    // Taken after the example is in place, so this index stands for the unchanged example; a
    // different index later means that the history has moved on.
    m_exampleStep = history()->index();
}

void MainWindow::chooseWorld()
{
    Lesson &lesson = m_form->lesson();
    WorldDialog dialog(lesson.document().world(), lesson.fittingScales(), this);
    if (dialog.exec() == QDialog::Accepted)
        lesson.setWorld(dialog.world());
    // The speeds on offer depend on the world's duration, so they are worked out again after a
    // possible change. After a cancel this merely repeats the present state.
    updateSpeeds();
}

namespace {

// The entries of Ansicht → Geschwindigkeit and the speed each chooses.
const std::pair<const char *, double> SpeedEntries[] = {{"actionSpeed4", 0.25},      {"actionSpeed2", 0.5},
                                                        {"actionSpeed1", 1.0},       {"actionSpeedTimes2", 2.0},
                                                        {"actionSpeedTimes5", 5.0}, {"actionSpeedTimes10", 10.0}};

} // namespace

// Brings the speed entries in line with the lesson: which are offered for the world's duration,
// and which one the run uses now.
void MainWindow::updateSpeeds()
{
    const Lesson &lesson = m_form->lesson();
    const float duration = lesson.document().world().duration;
    for (const auto &[name, factor] : SpeedEntries) {
        QAction *a = action(QString::fromLatin1(name));
        if (!a)
            continue;
        a->setEnabled(SpeedOffered(factor, duration));
        // Comparing floating-point numbers exactly works here because 0.25, 0.5, 1, 2, 5 and 10
        // all have exact binary values. The mark does not depend on the entry being enabled, so
        // the speed in use is marked even where it is not offered.
        if (factor == lesson.run().speed())
            a->setChecked(true);
    }
}

void MainWindow::showShortcutHelp()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("shortcutHelp"));
    dialog.setWindowTitle(tr("Tastenkürzel"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(shortcutHelp());
    text->setObjectName(QStringLiteral("shortcutText"));
    text->setTextFormat(Qt::RichText);
    // Grown with a presentation size, the list may be taller than the screen: it scrolls.
    auto *scroll = new QScrollArea(&dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The label was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(text);
    const QSize wanted = text->sizeHint();
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    // At most four fifths of the usable screen height. With 1000 pixels the limit is 800: a list
    // 1200 high gets 800 and scrolls, one 500 high keeps its 500. The multiplication comes first
    // because 4 / 5 alone is 0 in integers.
    const int room = on ? on->availableGeometry().height() * 4 / 5 : wanted.height();
    // When the list has to scroll, the vertical bar takes its width from the text. With the
    // horizontal bar switched off, the covered part could not be reached, so that width is added.
    scroll->setMinimumSize(wanted.width() + (wanted.height() > room ? scroll->verticalScrollBar()->sizeHint().width() : 0),
                           std::min(wanted.height(), room));
    layout->addWidget(scroll);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

// Reuses a page that is already open and brings it to the front. A closed page deletes itself, so
// m_firstSteps must read as null by then for a new one to be made.
void MainWindow::showFirstSteps()
{
    if (!m_firstSteps) {
        m_firstSteps = new FirstStepsPage(this);
        m_firstSteps->setAttribute(Qt::WA_DeleteOnClose);
    }
    placeBeside(*m_firstSteps);
    m_firstSteps->show();
    m_firstSteps->raise();
}

void MainWindow::offerFirstSteps()
{
    if (FirstStepsPage::shownAtStart())
        showFirstSteps();
}

void MainWindow::showAbout()
{
    // Both values go into one arg() call, which fills the places in a single pass; a percent sign
    // in the translated text is therefore not taken for a place.
    QMessageBox::about(this, tr("Über Lorvento"),
                       QStringLiteral("<h3>Lorvento %1</h3><p>%2</p>")
                           .arg(QStringLiteral(LORVENTO_VERSION),
                                tr("Ort, Geschwindigkeit und Beschleunigung eines Spielzeugautos: zeichnen, "
                                   "abspielen und aufnehmen.")));
}

// Builds the help as rich text in two tables: the fixed list of gestures, then the shortcuts read
// from the actions themselves, so a changed shortcut shows up here without further work.
QString MainWindow::shortcutHelp() const
{
    // Both texts are escaped, since a key such as < would otherwise be read as the start of a tag.
    auto row = [](const QString &what, const QString &does) {
        return QStringLiteral("<tr><td style='padding-right:16px'><b>%1</b></td><td>%2</td></tr>")
            .arg(what.toHtmlEscaped(), does.toHtmlEscaped());
    };
    QString html = QStringLiteral("<h3>%1</h3><table>").arg(tr("Maus und Tasten"));
    // The list holds untranslated literals that were merely marked for translation; they are
    // translated here, at the time of the call, so the help follows the language in use.
    for (const auto &pair : MouseAndKeys)
        html += row(tr(pair[0]), tr(pair[1]));
    html += QStringLiteral("</table><h3>%1</h3><table>").arg(tr("Menüs"));
    for (const QAction *a : m_actions) {
        QStringList keys;
        for (const QKeySequence &k : a->shortcuts())
            keys << k.toString(QKeySequence::NativeText);
        // Actions without a shortcut get no row. The menu text loses its mnemonic sign and
        // whatever follows the first colon: "&Tempo: normal" becomes "Tempo".
        if (!keys.isEmpty())
            html += row(keys.join(QStringLiteral(", ")), QString(a->text()).remove(QLatin1Char('&')).section(QLatin1Char(':'), 0, 0));
    }
    return html + QStringLiteral("</table>");
}
