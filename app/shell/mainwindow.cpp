// Menus, the shortcut help and the about box.
#include "mainwindow.h"
#include "examples.h"
#include "motiondialog.h"
#include "firststeps.h"
#include "valuetable.h"
#include "worlddialog.h"

#include "presentation.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QInputDialog>
#include <QScreen>
#include <QSettings>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "exercisedialogs.h"
#include "helptexts.h"
#include "pictures.h"

namespace {

// The menus and submenus by their German names, which also make their object
// names ("menuDatei"); the titles shown are their translations.
const char *const MenuTitles[] = {QT_TRANSLATE_NOOP("MainWindow", "Datei"),
                                  QT_TRANSLATE_NOOP("MainWindow", "Bearbeiten"),
                                  QT_TRANSLATE_NOOP("MainWindow", "Ansicht"),
                                  QT_TRANSLATE_NOOP("MainWindow", "Hilfe")};
const char *const SubmenuTitles[] = {QT_TRANSLATE_NOOP("MainWindow", "Geschwindigkeit"),
                                     QT_TRANSLATE_NOOP("MainWindow", "Aufnahme"),
                                     QT_TRANSLATE_NOOP("MainWindow", "Übungen"),
                                     QT_TRANSLATE_NOOP("MainWindow", "Größe"),
                                     QT_TRANSLATE_NOOP("MainWindow", "Auswertung"),
                                     QT_TRANSLATE_NOOP("MainWindow", "Beispiele")};

// The recording options change what the lesson does, not what the window
// shows: off until a teacher sets them, and kept from one start to the next.
struct RecordingOptionRow {
    const char *action; // the menu entry's object name
    const char *key;    // where it is kept
    void (Lesson::*set)(bool);
};
const RecordingOptionRow RecordingOptions[] = {
    {"actionStartOnFirstMove", "recording/startOnFirstMove", &Lesson::setStartOnFirstMove},
    {"actionSmoothRecordings", "recording/smooth", &Lesson::setSmoothRecordings},
};

} // namespace

MainWindow::MainWindow(TForm1::Options options, Start start) : m_baseFont(QApplication::font())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lorvento"));
    // The status bar lies below the content, the menu bar above it; the content keeps its size.
    m_firstHint = new QLabel(QCoreApplication::translate("HelpTexts", FirstStartHint()));
    m_firstHint->setObjectName(QStringLiteral("firstHint"));
    statusBar()->addWidget(m_firstHint);
    m_exampleTask = new QLabel;
    m_exampleTask->setObjectName(QStringLiteral("exampleTask"));
    m_exampleTask->hide();
    statusBar()->addWidget(m_exampleTask, 1);
    statusBar()->setSizeGripEnabled(false);
    options.chromeHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    m_form = new TForm1(options, this);
    m_history = std::make_unique<History>(m_form->lesson(), options.undoLimit);
    setCentralWidget(m_form);
    m_screen = options.screen;
    m_form->installEventFilter(this); // its size: the presentation follows it
    {
        const QSettings settings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento"));
        for (const RecordingOptionRow &row : RecordingOptions)
            (m_form->lesson().*row.set)(settings.value(QLatin1String(row.key), false).toBool());
    }
    // What the status bar says of a run goes with it; a hint on a ragged recording comes after.
    connect(m_form, &TForm1::runEnded, statusBar(), &QStatusBar::clearMessage);
    connect(m_form, &TForm1::raggedRecording, this,
            [this] { statusBar()->showMessage(tr("Tipp: „Kurven glätten“ macht v und a lesbar.")); });
    // The program puts the focus on the s bar at start, after Reset and after a
    // run; the status bar says so, so a key press has a visible target.
    m_keysGoTo = new QLabel;
    m_keysGoTo->setObjectName(QStringLiteral("keyTarget"));
    statusBar()->addPermanentWidget(m_keysGoTo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showKeyTarget(now); });
    connect(history(), &QUndoStack::indexChanged, this, [this] {
        if (m_firstHint) {
            m_firstHint->deleteLater();
            m_firstHint = nullptr;
        }
    });
    m_files = new MotionFiles(*m_form, *history(), this);
    connect(m_files, &MotionFiles::stateChanged, this, &MainWindow::updateTitle);
    static_assert(std::size(MenuTitles) == 4, "one menu for each title");
    for (size_t k = 0; k < std::size(MenuTitles); ++k) {
        m_menus[k] = menuBar()->addMenu(QLatin1Char('&') + tr(MenuTitles[k]));
        m_menus[k]->setObjectName(QStringLiteral("menu") + QString::fromUtf8(MenuTitles[k]));
    }
    // Nothing the rest adds shows in the first frame, and nobody can use it before.
    if (start == Start::Complete)
        completeStart();
    updateTitle();
    setAcceptDrops(true);
    // The window is as big as its content and the menu bar, and no bigger.
    if (!(windowState() & Qt::WindowMaximized))
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    // On a screen too small for it the content shrinks to fit the maximized window.
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QSize room = !options.screen.isEmpty() ? options.screen
                       : primary                  ? primary->availableGeometry().size()
                                                  : QSize();
    if (!room.isEmpty() && (room.width() < m_form->width() || room.height() < m_form->height() + options.chromeHeight)) {
        m_fit = true;
        applyPresentation();
        resize(room); // also where no window manager maximizes it
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // Last: at start-up a second thread renders the icon while the window is built.
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
}

void MainWindow::completeStart()
{
    if (m_started)
        return;
    m_started = true;
    if (m_firstExpose)
        m_firstExpose->removeEventFilter(this);
    buildMenus();
    ApplyHelpTexts(*m_form);
}

std::vector<MainWindow::Entry> MainWindow::entries()
{
    TForm1 *f = m_form;
    MotionFiles *files = m_files;
    return {
        {"actionNew", "Datei", tr("&Neu"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, [files] { files->newMotion(); }},
        {"actionOpen", "Datei", tr("Ö&ffnen …"), {QKeySequence(Qt::CTRL | Qt::Key_O)}, [files] { files->open(); }},
        {"actionSave", "Datei", tr("&Speichern"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [files] { files->save(); }},
        {"actionSaveAs", "Datei", tr("Speichern &unter …"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [files] { files->saveAs(); }},
        {"actionImport", "Datei", tr("&Messdaten importieren …"), {}, [files] { files->importMeasured(); }},
        {"actionExample1", "Datei/Beispiele", ExampleName(Examples()[0]), {}, [this] { openExample(0); }},
        {"actionExample2", "Datei/Beispiele", ExampleName(Examples()[1]), {}, [this] { openExample(1); }},
        {"actionExample3", "Datei/Beispiele", ExampleName(Examples()[2]), {}, [this] { openExample(2); }},
        {"actionExample4", "Datei/Beispiele", ExampleName(Examples()[3]), {}, [this] { openExample(3); }},
        {"actionExample5", "Datei/Beispiele", ExampleName(Examples()[4]), {}, [this] { openExample(4); }},
        {"actionExample6", "Datei/Beispiele", ExampleName(Examples()[5]), {}, [this] { openExample(5); }},
        {"actionExample7", "Datei/Beispiele", ExampleName(Examples()[6]), {}, [this] { openExample(6); }},
        {"actionExample8", "Datei/Beispiele", ExampleName(Examples()[7]), {}, [this] { openExample(7); }},
        {"actionExample9", "Datei/Beispiele", ExampleName(Examples()[8]), {}, [this] { openExample(8); }},
        {"actionLive", "Datei", tr("&Live-Messung (phyphox) …"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
         [this] { startLiveMeasurement(); }},
        {"actionExportPicture", "Datei", tr("&Bild exportieren …"), {}, [files] { files->exportPicture(); }},
        {"actionExportTable", "Datei", tr("&Tabelle für Tabellenkalkulation …"), {},
         [files] { files->exportTable(); }},
        {"actionExportMotionTable", "Datei", tr("Bewegungstabelle e&xportieren …"), {},
         [files] { files->exportMotionTable(); }},
        {"actionPrint", "Datei", tr("&Drucken …"), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [files] { files->print(); }},
        {"actionQuit", "Datei", tr("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); }},
        {"actionUndo", "Bearbeiten", tr("&Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undo(); }},
        {"actionRedo", "Bearbeiten", tr("&Wiederherstellen"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, [this] { redo(); }},
        {"actionCopyPicture", "Bearbeiten", tr("Bild &kopieren"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         [files] { files->copyPicture(); }},
        {"actionCopyData", "Bearbeiten", tr("&Daten kopieren"), {}, [files] { files->copyData(); }},
        {"actionMotionFromPhases", "Bearbeiten", tr("Bewegung aus &Abschnitten …"), {QKeySequence(Qt::CTRL | Qt::Key_B)},
         [this] { tellMotion(); }},
        {"actionStartValue", "Bearbeiten", tr("Start&wert eingeben …"), {QKeySequence(Qt::CTRL | Qt::Key_I)},
         [this] { typeStartValue(); }},
        {"actionPlayPause", "Ansicht", tr("Abspielen / &Pause"), {QKeySequence(Qt::Key_Space)},
         [f] { f->PauseOrResume(); }},
        // Esc also clears a selected stretch, first, while no run goes on; a live measurement
        // ends with what came.
        {"actionStop", "Ansicht", tr("&Anhalten"), {QKeySequence(Qt::Key_Escape)},
         [f, this] {
             stopLiveMeasurement();
             f->EscapePressed();
         }},
        {"actionStepBack", "Ansicht", tr("Einen Schritt &zurück"), {QKeySequence(Qt::Key_Comma)},
         [f] { f->StepBy(-1); }},
        {"actionStepForward", "Ansicht", tr("Einen Schritt &vor"), {QKeySequence(Qt::Key_Period)},
         [f] { f->StepBy(1); }},
        {"actionTenBack", "Ansicht", tr("Zehn Schritte zurück"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Comma), QKeySequence(Qt::Key_Semicolon)}, [f] { f->StepBy(-10); }},
        {"actionTenForward", "Ansicht", tr("Zehn Schritte vor"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Period), QKeySequence(Qt::Key_Colon)}, [f] { f->StepBy(10); }},
        {"actionTenthBack", "Ansicht", tr("Eine Zehntelsekunde zurück"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
         [f] { f->StepTime(-0.1); }},
        {"actionTenthForward", "Ansicht", tr("Eine Zehntelsekunde vor"), {QKeySequence(Qt::CTRL | Qt::Key_Period)},
         [f] { f->StepTime(0.1); }},
        {"actionSecondBack", "Ansicht", tr("Eine Sekunde zurück"), {QKeySequence(Qt::ALT | Qt::Key_Comma)},
         [f] { f->StepTime(-1.0); }},
        {"actionSecondForward", "Ansicht", tr("Eine Sekunde vor"), {QKeySequence(Qt::ALT | Qt::Key_Period)},
         [f] { f->StepTime(1.0); }},
        {"actionSpeed1", "Ansicht/Geschwindigkeit", QStringLiteral("1×"), {QKeySequence(Qt::Key_1)},
         [f] { f->SetSpeed(1.0); }, true, "speed", true},
        {"actionSpeed2", "Ansicht/Geschwindigkeit", QStringLiteral("½×"), {QKeySequence(Qt::Key_2)},
         [f] { f->SetSpeed(0.5); }, true, "speed"},
        {"actionSpeed4", "Ansicht/Geschwindigkeit", QStringLiteral("¼×"), {QKeySequence(Qt::Key_4)},
         [f] { f->SetSpeed(0.25); }, true, "speed"},
        // Offered for motions longer than 10 s (see updateSpeeds).
        {"actionSpeedTimes2", "Ansicht/Geschwindigkeit", QStringLiteral("2×"), {QKeySequence(Qt::ALT | Qt::Key_2)},
         [f] { f->SetSpeed(2.0); }, true, "speed"},
        {"actionSpeedTimes5", "Ansicht/Geschwindigkeit", QStringLiteral("5×"), {QKeySequence(Qt::ALT | Qt::Key_5)},
         [f] { f->SetSpeed(5.0); }, true, "speed"},
        {"actionSpeedTimes10", "Ansicht/Geschwindigkeit", QStringLiteral("10×"), {QKeySequence(Qt::ALT | Qt::Key_0)},
         [f] { f->SetSpeed(10.0); }, true, "speed"},
        {"actionValues", "Ansicht", tr("&Werte anzeigen"), {QKeySequence(Qt::Key_W)},
         [f, this] { f->SetShowValues(action(QStringLiteral("actionValues"))->isChecked()); }, true},
        {"actionCalculus", "Ansicht", tr("&Tangente und Flächen"), {QKeySequence(Qt::Key_T)},
         [f, this] { f->SetShowCalculus(action(QStringLiteral("actionCalculus"))->isChecked()); }, true},
        {"actionThick", "Ansicht", tr("&Dicke Linien"), {QKeySequence(Qt::Key_D)},
         [f, this] { f->SetThickLines(action(QStringLiteral("actionThick"))->isChecked()); }, true},
        {"actionPrevious", "Ansicht", tr("&Vorherige Bewegung zeigen"), {QKeySequence(Qt::Key_G)},
         [f, this] { f->SetShowPrevious(action(QStringLiteral("actionPrevious"))->isChecked()); }, true},
        // A stretch of time and what it tells. The keys that grow it are not the
        // arrows: Shift+Left and Shift+Right move a focused start-value bar.
        {"actionSelectStretch", "Ansicht/Auswertung", tr("Bereich &wählen"), {QKeySequence(Qt::Key_B)},
         [f, this] { f->SetSelectMode(action(QStringLiteral("actionSelectStretch"))->isChecked()); }, true},
        {"actionStretchBack", "Ansicht/Auswertung", tr("Auswahl: Ende einen Schritt zurück"),
         {QKeySequence(Qt::Key_BracketLeft)}, [f] { f->ExtendStretch(-1); }},
        {"actionStretchForward", "Ansicht/Auswertung", tr("Auswahl: Ende einen Schritt vor"),
         {QKeySequence(Qt::Key_BracketRight)}, [f] { f->ExtendStretch(1); }},
        {"actionFitLine", "Ansicht/Auswertung", tr("Ausgleichs&gerade"), {QKeySequence(Qt::Key_L)},
         [f, this] {
             f->ToggleStretchFit(FitKind::Line);
             syncStretchEntries();
         },
         true},
        {"actionFitParabola", "Ansicht/Auswertung", tr("Ausgleichs&parabel"), {QKeySequence(Qt::Key_P)},
         [f, this] {
             f->ToggleStretchFit(FitKind::Parabola);
             syncStretchEntries();
         },
         true},
        {"actionClearStretch", "Ansicht/Auswertung", tr("Auswahl &aufheben"), {}, [f] { f->ClearStretch(); }},
        {"actionValueTable", "Ansicht/Auswertung", tr("W&ertetabelle …"), {QKeySequence(Qt::CTRL | Qt::Key_T)},
         [this] { showValueTable(); }},
        {"actionStartOnFirstMove", "Ansicht/Aufnahme", tr("Aufnahme beginnt mit der ersten &Bewegung"), {},
         [this] { setRecordingOption("actionStartOnFirstMove"); }, true, nullptr, f->lesson().startOnFirstMove()},
        {"actionSmoothRecordings", "Ansicht/Aufnahme", tr("Aufnahmen &glätten"), {},
         [this] { setRecordingOption("actionSmoothRecordings"); }, true, nullptr, f->lesson().smoothRecordings()},
        {"actionPredict", "Ansicht/Übungen", tr("&Vorhersage …"), {QKeySequence(Qt::Key_F5)},
         [this] { startPrediction(); }},
        {"actionReveal", "Ansicht/Übungen", tr("&Aufdecken"), {QKeySequence(Qt::Key_F6)},
         [f] { f->RevealPrediction(); }},
        {"actionEndPrediction", "Ansicht/Übungen", tr("Vorhersage &beenden"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, [f] { f->EndPrediction(); }},
        {"actionChallenge", "Ansicht/Übungen", tr("&Fahraufgabe …"), {QKeySequence(Qt::Key_F8)},
         [this] { startChallenge(); }},
        {"actionEndChallenge", "Ansicht/Übungen", tr("Fahraufgabe b&eenden"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F8)}, [f] { f->EndChallenge(); }},
        {"actionSize100", "Ansicht/Größe", QStringLiteral("100 %"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { chooseSize(1.0); }, true, "size", true},
        {"actionSize125", "Ansicht/Größe", QStringLiteral("125 %"), {}, [this] { chooseSize(1.25); }, true, "size"},
        {"actionSize150", "Ansicht/Größe", QStringLiteral("150 %"), {}, [this] { chooseSize(1.5); }, true, "size"},
        {"actionSize200", "Ansicht/Größe", QStringLiteral("200 %"), {}, [this] { chooseSize(2.0); }, true, "size"},
        {"actionLarger", "Ansicht/Größe", tr("&Größer"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { stepSize(+1); }},
        {"actionSmaller", "Ansicht/Größe", tr("&Kleiner"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         [this] { stepSize(-1); }},
        {"actionFullScreen", "Ansicht/Größe", tr("&Vollbild"), {QKeySequence(Qt::Key_F11)},
         [this] { setFullScreen(action(QStringLiteral("actionFullScreen"))->isChecked()); }, true},
        {"actionWorld", "Ansicht", tr("&Maßstab …"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this] { chooseWorld(); }},
        {"actionAcceleration", "Ansicht", tr("&Beschleunigung"), {}, [f] { f->toggleAcceleration(); }, true},
        {"actionCoarseScale", "Ansicht", tr("&kleiner skalieren"), {}, [f] { f->toggleCoarseScale(); }, true},
        {"actionFirstSteps", "Hilfe", tr("&Erste Schritte"), {}, [this] { showFirstSteps(); }},
        {"actionShortcuts", "Hilfe", tr("&Tastenkürzel"), {QKeySequence(Qt::Key_F1)}, [this] { showShortcutHelp(); }},
        {"actionAbout", "Hilfe", tr("Ü&ber Lorvento"), {}, [this] { showAbout(); }},
    };
}

void MainWindow::buildMenus()
{
    std::map<QString, QMenu *> byPath;
    std::map<QString, QActionGroup *> groups;
    for (size_t k = 0; k < std::size(MenuTitles); ++k) // made with the window
        byPath[QString::fromUtf8(MenuTitles[k])] = m_menus[k];
    for (const Entry &e : entries()) {
        const QString path = QString::fromUtf8(e.menu);
        QMenu *&menu = byPath[path];
        if (!menu) { // a submenu, made where its first entry stands
            QMenu *parent = byPath.at(path.section(QLatin1Char('/'), 0, 0));
            const QString name = path.section(QLatin1Char('/'), 1);
            QString title = name;
            for (const char *submenu : SubmenuTitles) {
                if (name == QString::fromUtf8(submenu))
                    title = tr(submenu);
            }
            menu = parent->addMenu(title);
        }
        auto *a = menu->addAction(e.text);
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcuts(e.keys);
        a->setCheckable(e.checkable);
        a->setChecked(e.checked);
        if (e.group) {
            QActionGroup *&group = groups[QString::fromLatin1(e.group)];
            if (!group)
                group = new QActionGroup(this);
            group->addAction(a);
        }
        connect(a, &QAction::triggered, this, e.run);
        m_actions.push_back(a);
    }
    qApp->installEventFilter(this);
    // The speeds a motion offers follow its duration, which changes only in a step
    // of the history (a new scale, a file, undo and redo).
    updateSpeeds();
    connect(history(), &QUndoStack::indexChanged, this, &MainWindow::updateSpeeds);
    connect(history(), &QUndoStack::indexChanged, this, [this](int index) {
        if (index != m_exampleStep)
            m_exampleTask->hide();
    });

    // The history names the step that undo and redo would take back.
    QUndoStack *history = this->history();
    QAction *undo = action(QStringLiteral("actionUndo"));
    QAction *redo = action(QStringLiteral("actionRedo"));
    auto label = [](const QString &verb, const QString &step) {
        return step.isEmpty() ? verb : verb + QStringLiteral(": ") + step;
    };
    auto sync = [=] {
        undo->setEnabled(history->canUndo());
        redo->setEnabled(history->canRedo());
        undo->setText(label(tr("&Rückgängig"), history->undoText()));
        redo->setText(label(tr("&Wiederherstellen"), history->redoText()));
    };
    connect(history, &QUndoStack::indexChanged, this, sync);
    connect(history, &QUndoStack::cleanChanged, this, sync);
    sync();

    // The entries of a stretch follow it: its fit checked, nothing to fit or clear without one.
    connect(m_form, &TForm1::stretchChanged, this, &MainWindow::syncStretchEntries);
    syncStretchEntries();
    // An open value table follows the curves, the world (both steps of the history) and the stretch.
    connect(m_form, &TForm1::stretchChanged, this, &MainWindow::updateValueTable);
    connect(history, &QUndoStack::indexChanged, this, &MainWindow::updateValueTable);

    // The view entries show the state of their check boxes.
    QAction *acceleration = action(QStringLiteral("actionAcceleration"));
    QAction *coarse = action(QStringLiteral("actionCoarseScale"));
    connect(m_form, &TForm1::accelerationToggled, acceleration, &QAction::setChecked);
    connect(m_form, &TForm1::coarseScaleToggled, coarse, &QAction::setChecked);
    // The checked mark changes before triggered; the click sets it again.
    connect(acceleration, &QAction::triggered, this, [=] { acceleration->setChecked(m_form->accelerationShown()); });
    connect(coarse, &QAction::triggered, this, [=] { coarse->setChecked(m_form->coarseScale()); });
    // Made after the first frame, they take the boxes as they are by then.
    acceleration->setChecked(m_form->accelerationShown());
    coarse->setChecked(m_form->coarseScale());
}

void MainWindow::syncStretchEntries()
{
    const StretchSelection &selection = m_form->stretchSelection();
    const std::optional<FitKind> fit = selection.fit();
    const std::pair<const char *, FitKind> fits[] = {{"actionFitLine", FitKind::Line},
                                                     {"actionFitParabola", FitKind::Parabola}};
    for (const auto &[name, kind] : fits) {
        QAction *a = action(QString::fromLatin1(name));
        a->setEnabled(selection.active());
        a->setChecked(fit == kind);
    }
    action(QStringLiteral("actionClearStretch"))->setEnabled(selection.active());
}

void MainWindow::setRecordingOption(const char *name)
{
    for (const RecordingOptionRow &row : RecordingOptions) {
        if (std::strcmp(row.action, name) != 0)
            continue;
        const bool on = action(QString::fromLatin1(name))->isChecked();
        (m_form->lesson().*row.set)(on);
        QSettings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento")).setValue(QLatin1String(row.key), on);
    }
}

QUndoStack *MainWindow::history() const { return &m_history->stack(); }

void MainWindow::undo() { m_history->undo(); }

void MainWindow::redo() { m_history->redo(); }

MainWindow::~MainWindow()
{
    // The focus moves while the widgets go; nothing is left to show it.
    disconnect(qApp, nullptr, this, nullptr);
    scaleChrome(1.0); // the dialogs of whatever comes after it are at their own size
}

void MainWindow::showKeyTarget(QWidget *focused)
{
    if (!m_keysGoTo)
        return;
    for (const DiagramRule &rule : DiagramRules())
        if (focused && focused->objectName() == QLatin1String("ScrollBar") + QLatin1String(rule.letter) + QLatin1Char('0')) {
            m_keysGoTo->setText(tr("Pfeiltasten: Startwert %1").arg(QLatin1String(rule.letter)));
            return;
        }
    m_keysGoTo->clear();
}

void MainWindow::updateTitle()
{
    const QString name = m_files->displayName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Lorvento[*]") : name + QStringLiteral("[*] – Lorvento"));
    setWindowModified(m_files->modified());
}

// Until the first edit the status bar keeps its hint on drawing; afterwards it
// shows the status tip of whatever the pointer rests on.
bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip && m_firstHint)
        return true;
    if (event->type() == QEvent::WindowActivate)
        showKeyTarget(QApplication::focusWidget());
    // Shown, the window has its platform window, which is not yet exposed.
    if (event->type() == QEvent::Show && !m_started && !m_firstExpose && windowHandle()) {
        m_firstExpose = windowHandle();
        m_firstExpose->installEventFilter(this);
    }
    if (event->type() == QEvent::Show && windowHandle() && !m_screenWatched) {
        m_screenWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::scheduleRefit);
        scheduleRefit(); // the sizes this screen holds
    }
    return QMainWindow::event(event);
}

// A button reached from the keyboard (Tab, its mnemonic) keeps its own Space:
// it presses it. Everywhere else Space is the playback's key, also on a button
// or box that was last clicked with the mouse, so that a teacher who has just
// ticked a box can still pause with Space.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The exposure paints and shows the first frame before this call comes. This filter sees
    // every event of the program: once started, one flag is all it asks here.
    if (!m_started && event->type() == QEvent::Expose && watched == m_firstExpose && m_firstExpose->isExposed())
        QMetaObject::invokeMethod(this, &MainWindow::completeStart, Qt::QueuedConnection);
    if (event->type() == QEvent::Resize && watched == m_form)
        scheduleRefit();
    if (event->type() == QEvent::FocusIn) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Back from another window or a menu, the focus is where it was, and so is its Space.
        if (widget && (widget->window() == this || widget->window() == m_form)
            && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                    || reason == Qt::ShortcutFocusReason;
            m_spaceKeeper = fromKeyboard && qobject_cast<QAbstractButton *>(watched) ? watched : nullptr;
        }
    }
    if (event->type() == QEvent::ShortcutOverride && watched == m_spaceKeeper) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_files->maybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    m_files->openPath(urls.constFirst().toLocalFile());
}

QAction *MainWindow::action(const QString &name) const
{
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}
