// Menus, the shortcut help and the about box.
#include "mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QVBoxLayout>

#include "exercisedialogs.h"
#include "helptexts.h"
#include "pictures.h"

namespace {

// The gestures and keys that are not menu entries.
const char *const MouseAndKeys[][2] = {
    {"Linke Maustaste in einem Diagramm", "freihand zeichnen"},
    {"Rechte Maustaste in einem Diagramm", "gerade Linie vom Druckpunkt bis zum Loslassen"},
    {"Strg beim Zeichnen", "waagrecht: die Höhe bleibt"},
    {"Auto mit der linken Maustaste ziehen", "Bewegung aufnehmen"},
    {"Balken rechts neben einem Diagramm drücken und halten", "Bewegung aufnehmen: Ort, Geschwindigkeit oder Beschleunigung"},
    {"Pfeiltasten, Bild↑, Bild↓ auf einem Startwert-Balken", "die ganze Kurve verschieben"},
    {"Tab, Umschalt+Tab", "zum nächsten, vorigen Bedienelement"},
    {"Leertaste", "den Knopf mit dem Fokus drücken"},
};

} // namespace

// Builds the window in dependency order: the form, then the file handling that works on it, then
// the menus, whose handlers copy both pointers while entries() runs. Moving buildMenus() further
// up would put unset pointers into the menu entries.
MainWindow::MainWindow(TForm1::Options options)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lorvento"));
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    // The status bar lies below the content, the menu bar above it; the content keeps its size.
    m_firstHint = new QLabel(QString::fromUtf8(FirstStartHint()));
    statusBar()->addWidget(m_firstHint);
    statusBar()->setSizeGripEnabled(false);
    // The hint label is already in the status bar here, so its height counts. The sum has to be
    // stored before the next line, because the form receives the options in its constructor.
    options.chromeHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    m_form = new TForm1(options, this);
    setCentralWidget(m_form);
    ApplyHelpTexts(*m_form);
    // The first move of the undo history, whatever caused it, removes the hint. Clearing the
    // pointer at once makes later calls do nothing, and it also tells event() to let status tips
    // through while the label still waits for its deferred deletion.
    connect(m_form->history(), &QUndoStack::indexChanged, this, [this] {
        if (m_firstHint) {
            m_firstHint->deleteLater();
            m_firstHint = nullptr;
        }
    });
    m_files = new MotionFiles(*m_form, this);
    connect(m_files, &MotionFiles::stateChanged, this, &MainWindow::updateTitle);
    buildMenus();
    // stateChanged only reports later changes, so the first title has to be set by hand.
    updateTitle();
    // Qt sends drag events only to widgets that accept drops; without this neither
    // dragEnterEvent() nor dropEvent() would be called.
    setAcceptDrops(true);
    // The window is as big as its content and the menu bar, and no bigger.
    if (!(windowState() & Qt::WindowMaximized))
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The table buildMenus() turns into actions, row by row in menu order. A row holds the object
// name, the menu path, the text, the shortcuts and the handler, then optionally whether it is
// checkable, its exclusive group and its initial mark. Names must be unique, since action()
// returns the first match. Handlers that ask action() for their own mark do so when triggered;
// while the table is being built, no action exists yet.
std::vector<MainWindow::Entry> MainWindow::entries()
{
    TForm1 *f = m_form;
    MotionFiles *files = m_files;
    return {
        {"actionNew", "Datei", QStringLiteral("&Neu"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, [files] { files->newMotion(); }},
        {"actionOpen", "Datei", QStringLiteral("Ö&ffnen …"), {QKeySequence(Qt::CTRL | Qt::Key_O)}, [files] { files->open(); }},
        {"actionSave", "Datei", QStringLiteral("&Speichern"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [files] { files->save(); }},
        {"actionSaveAs", "Datei", QStringLiteral("Speichern &unter …"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [files] { files->saveAs(); }},
        {"actionImport", "Datei", QStringLiteral("&Messdaten importieren …"), {}, [files] { files->importMeasured(); }},
        {"actionExportPicture", "Datei", QStringLiteral("&Bild exportieren …"), {}, [files] { files->exportPicture(); }},
        {"actionPrint", "Datei", QStringLiteral("&Drucken …"), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [files] { files->print(); }},
        {"actionQuit", "Datei", QStringLiteral("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); }},
        {"actionUndo", "Bearbeiten", QStringLiteral("&Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [f] { f->undo(); }},
        {"actionRedo", "Bearbeiten", QStringLiteral("&Wiederherstellen"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, [f] { f->redo(); }},
        {"actionCopyPicture", "Bearbeiten", QStringLiteral("Bild &kopieren"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         [files] { files->copyPicture(); }},
        {"actionCopyData", "Bearbeiten", QStringLiteral("&Daten kopieren"), {}, [files] { files->copyData(); }},
        {"actionPlayPause", "Ansicht", QStringLiteral("Abspielen / &Pause"), {QKeySequence(Qt::Key_Space)},
         [f] { f->PauseOrResume(); }},
        {"actionStop", "Ansicht", QStringLiteral("&Anhalten"), {QKeySequence(Qt::Key_Escape)}, [f] { f->EndRun(); }},
        {"actionStepBack", "Ansicht", QStringLiteral("Einen Schritt &zurück"), {QKeySequence(Qt::Key_Comma)},
         [f] { f->StepBy(-1); }},
        {"actionStepForward", "Ansicht", QStringLiteral("Einen Schritt &vor"), {QKeySequence(Qt::Key_Period)},
         [f] { f->StepBy(1); }},
        {"actionTenBack", "Ansicht", QStringLiteral("Zehn Schritte zurück"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Comma), QKeySequence(Qt::Key_Semicolon)}, [f] { f->StepBy(-10); }},
        {"actionTenForward", "Ansicht", QStringLiteral("Zehn Schritte vor"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Period), QKeySequence(Qt::Key_Colon)}, [f] { f->StepBy(10); }},
        {"actionSpeed1", "Ansicht/Geschwindigkeit", QStringLiteral("1×"), {QKeySequence(Qt::Key_1)},
         [f] { f->SetSpeed(1.0); }, true, "speed", true},
        {"actionSpeed2", "Ansicht/Geschwindigkeit", QStringLiteral("½×"), {QKeySequence(Qt::Key_2)},
         [f] { f->SetSpeed(0.5); }, true, "speed"},
        {"actionSpeed4", "Ansicht/Geschwindigkeit", QStringLiteral("¼×"), {QKeySequence(Qt::Key_4)},
         [f] { f->SetSpeed(0.25); }, true, "speed"},
        {"actionValues", "Ansicht", QStringLiteral("&Werte anzeigen"), {QKeySequence(Qt::Key_W)},
         [f, this] { f->SetShowValues(action(QStringLiteral("actionValues"))->isChecked()); }, true},
        {"actionCalculus", "Ansicht", QStringLiteral("&Tangente und Flächen"), {QKeySequence(Qt::Key_T)},
         [f, this] { f->SetShowCalculus(action(QStringLiteral("actionCalculus"))->isChecked()); }, true},
        {"actionPrevious", "Ansicht", QStringLiteral("&Vorherige Bewegung zeigen"), {QKeySequence(Qt::Key_G)},
         [f, this] { f->SetShowPrevious(action(QStringLiteral("actionPrevious"))->isChecked()); }, true},
        {"actionPredict", "Ansicht/Übungen", QStringLiteral("&Vorhersage …"), {QKeySequence(Qt::Key_F5)},
         [this] { startPrediction(); }},
        {"actionReveal", "Ansicht/Übungen", QStringLiteral("&Aufdecken"), {QKeySequence(Qt::Key_F6)},
         [f] { f->RevealPrediction(); }},
        {"actionEndPrediction", "Ansicht/Übungen", QStringLiteral("Vorhersage &beenden"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, [f] { f->EndPrediction(); }},
        {"actionChallenge", "Ansicht/Übungen", QStringLiteral("&Fahraufgabe …"), {QKeySequence(Qt::Key_F8)},
         [this] { startChallenge(); }},
        {"actionEndChallenge", "Ansicht/Übungen", QStringLiteral("Fahraufgabe b&eenden"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F8)}, [f] { f->EndChallenge(); }},
        {"actionAcceleration", "Ansicht", QStringLiteral("&Beschleunigung"), {}, [f] { f->CheckBoxa->click(); }, true},
        {"actionCoarseScale", "Ansicht", QStringLiteral("&kleiner skalieren"), {}, [f] { f->CheckBoxSkala->click(); }, true},
        {"actionShortcuts", "Hilfe", QStringLiteral("&Tastenkürzel"), {QKeySequence(Qt::Key_F1)}, [this] { showShortcutHelp(); }},
        {"actionAbout", "Hilfe", QStringLiteral("Ü&ber Lorvento"), {}, [this] { showAbout(); }},
    };
}

// Creates the top menus, then one action per table row, and only then the connections that look
// actions up by name. It has to run once, after the form and the file handling exist.
void MainWindow::buildMenus()
{
    const char *menus[] = {"Datei", "Bearbeiten", "Ansicht", "Hilfe"};
    std::map<QString, QMenu *> byPath;
    std::map<QString, QActionGroup *> groups;
    for (const char *title : menus) {
        // The ampersand makes the first letter the access key: "Datei" becomes "&Datei" and opens
        // with Alt+D.
        QMenu *menu = menuBar()->addMenu(QLatin1Char('&') + QString::fromUtf8(title));
        menu->setObjectName(QStringLiteral("menu") + QString::fromUtf8(title));
        byPath[QString::fromUtf8(title)] = menu;
    }
    for (const Entry &e : entries()) {
        const QString path = QString::fromUtf8(e.menu);
        // Has to be a reference: operator[] adds a null pointer for a path not met before, and
        // assigning the new submenu below stores it in the map, so that the next row with the same
        // path finds it.
        QMenu *&menu = byPath[path];
        if (!menu) { // a submenu, made where its first entry stands
            // For "Ansicht/Übungen" the part before the slash finds the parent and the rest
            // becomes the submenu's title. The parent has to be one of the four top menus, as at()
            // throws for an unknown key.
            QMenu *parent = byPath.at(path.section(QLatin1Char('/'), 0, 0));
            menu = parent->addMenu(path.section(QLatin1Char('/'), 1));
        }
        auto *a = menu->addAction(e.text);
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcuts(e.keys);
        a->setCheckable(e.checkable);
        // Setting the mark emits toggled but not triggered, so the initial mark on 1× does not
        // call SetSpeed().
        a->setChecked(e.checked);
        if (e.group) {
            // Rows with the same group name share one QActionGroup, which is exclusive by default:
            // choosing ½× takes the mark from 1×.
            QActionGroup *&group = groups[QString::fromLatin1(e.group)];
            if (!group)
                group = new QActionGroup(this);
            group->addAction(a);
        }
        // triggered comes from the user's choice or shortcut, not from setChecked(). The
        // connections below rely on this when they set marks from code without running the
        // handlers again.
        connect(a, &QAction::triggered, this, e.run);
        m_actions.push_back(a);
    }
    // Installed on the application, because eventFilter() has to see key events meant for
    // whichever button has the focus, before Space is taken as the playback shortcut.
    qApp->installEventFilter(this);

    // The history names the step that undo and redo would take back.
    QUndoStack *history = m_form->history();
    QAction *undo = action(QStringLiteral("actionUndo"));
    QAction *redo = action(QStringLiteral("actionRedo"));
    // A step named "Linie" gives "&Rückgängig: Linie", and an empty name leaves the bare verb.
    // shortcutHelp() cuts the text at the colon again, so the separator has to stay a colon.
    auto label = [](const QString &verb, const QString &step) {
        return step.isEmpty() ? verb : verb + QStringLiteral(": ") + step;
    };
    // Captures by copy, since the lambda runs from signals long after these local variables are
    // gone.
    auto sync = [=] {
        undo->setEnabled(history->canUndo());
        redo->setEnabled(history->canRedo());
        undo->setText(label(QStringLiteral("&Rückgängig"), history->undoText()));
        redo->setText(label(QStringLiteral("&Wiederherstellen"), history->redoText()));
    };
    connect(history, &QUndoStack::indexChanged, this, sync);
    connect(history, &QUndoStack::cleanChanged, this, sync);
    // No signal has come yet, so this call sets the first state; with an empty history both
    // entries start disabled.
    sync();

    // The view entries show the state of their check boxes.
    QAction *acceleration = action(QStringLiteral("actionAcceleration"));
    QAction *coarse = action(QStringLiteral("actionCoarseScale"));
    // The check box leads and the menu entry follows, also when the box is clicked in the form
    // itself. As setChecked() does not emit triggered, the entry does not click the box again and
    // no loop arises.
    connect(m_form->CheckBoxa, &QCheckBox::toggled, acceleration, &QAction::setChecked);
    connect(m_form->CheckBoxSkala, &QCheckBox::toggled, coarse, &QAction::setChecked);
    // The checked mark changes before triggered; the click sets it again.
    connect(acceleration, &QAction::triggered, this, [=] { acceleration->setChecked(m_form->CheckBoxa->isChecked()); });
    // Connected after the row's own handler, and slots run in the order of connection, so the box
    // has already been clicked when its state is read. If the click had no effect, as on a
    // disabled box, the entry falls back to the box's state.
    connect(coarse, &QAction::triggered, this, [=] { coarse->setChecked(m_form->CheckBoxSkala->isChecked()); });
}

void MainWindow::startPrediction()
{
    // The dialog learns whether the acceleration is switched on. Accepting it with nothing chosen
    // to hide starts no prediction.
    PredictionDialog dialog(m_form->CheckBoxa->isChecked(), this);
    if (dialog.exec() == QDialog::Accepted && !dialog.hidden().empty())
        m_form->StartPrediction(dialog.hidden());
}

void MainWindow::startChallenge()
{
    // Each opening gets a new random seed. The challenge is started with the seed the dialog
    // returns, not with the number drawn here.
    ChallengeDialog dialog(QRandomGenerator::global()->generate(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A generated challenge is described by seed, kind and difficulty; otherwise the dialog hands
    // over a motion to be driven.
    if (dialog.generated())
        m_form->StartChallenge(dialog.seed(), dialog.kind(), dialog.difficulty());
    else
        m_form->StartChallengeFromMotion(dialog.handedOver());
}

void MainWindow::updateTitle()
{
    const QString name = m_files->displayName();
    // Qt replaces [*] with the modified mark, or with nothing, according to setWindowModified(). A
    // changed file "Wurf" typically reads "Wurf* – Lorvento". Both variants need the placeholder,
    // or the mark has no place to appear.
    setWindowTitle(name.isEmpty() ? QStringLiteral("Lorvento[*]") : name + QStringLiteral("[*] – Lorvento"));
    setWindowModified(m_files->modified());
}

// Until the first edit the status bar keeps its hint on drawing; afterwards it
// shows the status tip of whatever the pointer rests on.
bool MainWindow::event(QEvent *event)
{
    // Returning true ends the handling here. Passed on, the tip would become a temporary status
    // bar message, and such a message hides widgets added with addWidget(), the hint among them.
    if (event->type() == QEvent::StatusTip && m_firstHint)
        return true;
    return QMainWindow::event(event);
}

// A focused button keeps its own Space (it clicks it); everywhere else Space
// is the playback's key.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride before it tries the shortcuts; accepting it has the key delivered
    // as an ordinary key press. Check boxes are QAbstractButtons too, so they also keep their
    // Space.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QAbstractButton *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only the bare key is claimed. Space with a modifier takes the normal route.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The Beenden entry calls close() and so ends up here as well. When maybeSave() returns false, the
// event is ignored and the window stays open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_files->maybeSave())
        event->accept();
    else
        event->ignore();
}

// Takes exactly one local file. Several files, web addresses or plain text are not accepted, so Qt
// offers no drop for them.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The same condition as in dragEnterEvent(), checked again on the data actually dropped; a
    // change to one belongs in the other too.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    m_files->openPath(urls.constFirst().toLocalFile());
}

// Searches the actions by object name and returns null for an unknown one. The callers in this
// class use the result without a check, so renaming a row in entries() means changing the name at
// each call too.
QAction *MainWindow::action(const QString &name) const
{
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Builds the help from the fixed mouse and key list and from the live actions, so a new menu row
// with a shortcut appears without further work.
QString MainWindow::shortcutHelp() const
{
    auto row = [](const QString &what, const QString &does) {
        // Both texts go into one arg() call, which fills the places together; with two chained
        // calls a "%2" inside the first text would be replaced as well. Escaping is needed because
        // the result is shown as rich text.
        return QStringLiteral("<tr><td style='padding-right:16px'><b>%1</b></td><td>%2</td></tr>")
            .arg(what.toHtmlEscaped(), does.toHtmlEscaped());
    };
    QString html = QStringLiteral("<h3>Maus und Tasten</h3><table>");
    for (const auto &pair : MouseAndKeys)
        html += row(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]));
    html += QStringLiteral("</table><h3>Menüs</h3><table>");
    for (const QAction *a : m_actions) {
        QStringList keys;
        for (const QKeySequence &k : a->shortcuts())
            keys << k.toString(QKeySequence::NativeText);
        // Entries without a shortcut are left out. "&Rückgängig: Linie" loses its ampersand and
        // everything from the colon on, which leaves "Rückgängig" whatever the last step was.
        if (!keys.isEmpty())
            html += row(keys.join(QStringLiteral(", ")), QString(a->text()).remove(QLatin1Char('&')).section(QLatin1Char(':'), 0, 0));
    }
    return html + QStringLiteral("</table>");
}

void MainWindow::showShortcutHelp()
{
    // Lives on the stack, as exec() returns only when the dialog is closed; its children go with
    // it. The text is built anew for each opening.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("shortcutHelp"));
    dialog.setWindowTitle(QStringLiteral("Tastenkürzel"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(shortcutHelp(), &dialog);
    text->setTextFormat(Qt::RichText);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so the box reports it through rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void MainWindow::showAbout()
{
    // QStringLiteral needs LORVENTO_VERSION to be a string literal, not a bare number.
    QMessageBox::about(this, QStringLiteral("Über Lorvento"),
                       QStringLiteral("<h3>Lorvento %1</h3><p>Ort, Geschwindigkeit und Beschleunigung eines "
                                      "Spielzeugautos: zeichnen, abspielen und aufnehmen.</p>")
                           .arg(QStringLiteral(LORVENTO_VERSION)));
}
