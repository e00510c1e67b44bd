// The program's main window: the menu bar above the window's content (TForm1),
// built from one table of actions, which also fills the shortcut help.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "history.h"
#include "motionfiles.h"
#include "tform1.h"
#include "valuetable.h"

class QAction;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window has when its constructor returns.
    enum class Start {
        Complete,        // everything
        FirstFrameFirst, // the menu entries and the help texts come after the first frame is shown
    };
    explicit MainWindow(TForm1::Options options = {}, Start start = Start::Complete);
    ~MainWindow() override;

    TForm1 &form() { return *m_form; }
    // What the window adds to its content at a presentation factor: its frame, and the
    // menu and status bars, which grow with the content above 100 %.
    QSize chromeAt(qreal factor) const;
    // The undo history of the curves, and Ctrl+Z and Ctrl+Y.
    QUndoStack *history() const;
    void undo();
    void redo();
    MotionFiles &files() { return *m_files; }
    // The menu entry with this object name, e.g. "actionUndo".
    QAction *action(const QString &name) const;
    // The text of the shortcut help (Hilfe → Tastenkürzel), as rich text.
    QString shortcutHelp() const;

    void showShortcutHelp();
    void showAbout();
    // Hilfe → Erste Schritte; at a start only until it was closed for good.
    void showFirstSteps();
    void offerFirstSteps();
    void startPrediction();
    void startChallenge();
    // Ansicht → Maßstab: the duration, the scales and the speed unit, one step.
    void chooseWorld();
    // Bearbeiten → Bewegung aus Abschnitten: phases or a formula, one step.
    void tellMotion();
    // Bearbeiten → Startwert eingeben: "s₀ = 2 m" shifts the curve to exactly that, one step.
    void typeStartValue();
    // Datei → Beispiele: the example at index, a new motion with its phases and task.
    void openExample(int index);
    // Ansicht → Auswertung → Wertetabelle: the table of the motion (over the
    // stretch, when one is selected), shown beside the window; the open one, if any.
    void showValueTable();
    ValueTableDialog *valueTable() const { return m_valueTable; }
    // Datei → Live-Messung (phyphox): a phone's measurement into the motion as it
    // arrives; stopping keeps what came (one step either way).
    void startLiveMeasurement();
    void stopLiveMeasurement();
    bool liveMeasuring() const { return !m_live.isNull(); }
    // A recording option's menu entry (e.g. "actionSmoothRecordings") was ticked
    // or cleared: the lesson takes it, and the settings keep it for the next start.
    void setRecordingOption(const char *name);
    // The content at exactly this size: 1 for its own, 1.25, 1.5, 2; 0 makes it fit the
    // window. The window may then stick out of a smaller screen (pictures of a size).
    void showAtSize(qreal zoom);
    // A size chosen in the menu: shown where the screen holds it, else the largest that
    // it holds, also after the content grows or the screen changes (see FittedSize).
    void chooseSize(qreal zoom);
    void setFullScreen(bool on); // Vollbild: the content as large as the screen allows
    void stepSize(int steps);    // Größer, Kleiner: to the next size of the menu
    // The content's factor on screen now (1 without scaling).
    qreal presentationFactor() const;
    // Makes the menu entries and puts the help texts on the content, once;
    // a window started FirstFrameFirst does so itself after its first frame.
    void completeStart();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void updateTitle();
    // A dialog or page beside the window, or at the screen's right edge where there is no room.
    void placeBeside(QWidget &dialog) const;
    void updateSpeeds(); // the speeds the motion's duration offers, and the one in effect
    struct Entry {
        const char *name;  // object name of the action
        const char *menu;  // "Datei", "Bearbeiten", "Ansicht", "Hilfe", or a submenu "Ansicht/Geschwindigkeit"
        QString text;
        QList<QKeySequence> keys;
        std::function<void()> run;
        bool checkable = false;
        const char *group = nullptr; // entries of one group exclude each other
        bool checked = false;
    };
    std::vector<Entry> entries();
    void buildMenus();
    class QMenu *m_menus[4] = {};    // Datei, Bearbeiten, Ansicht, Hilfe
    bool m_started = false;          // completeStart has run (at once where the window starts Complete)
    QPointer<QWindow> m_firstExpose; // the platform window, watched for its first exposure

    TForm1 *m_form = nullptr;
    std::unique_ptr<History> m_history;
    class QLabel *m_firstHint = nullptr; // until the first change of a curve
    QPointer<QLabel> m_keysGoTo;         // which start-value bar the keys move, outside the content
    QPointer<QObject> m_spaceKeeper;     // a button reached from the keyboard: Space presses it
    void showKeyTarget(QWidget *focused);
    MotionFiles *m_files = nullptr;
    std::vector<QAction *> m_actions;
    void applyPresentation();
    QSize availableArea() const; // of the window's screen (or the screen it was made for)
    std::function<QSize(qreal)> chrome() const;
    // The font of menus, bars, tooltips and dialogs at a factor, and setting it.
    QFont chromeFont(qreal factor) const;
    void scaleChrome(qreal factor);
    QFont m_baseFont;           // the application's font as the program started
    qreal m_chromeFactor = 1.0; // the factor the menus, bars and dialogs have
    void updateOfferedSizes();   // the size entries the screen holds, and the one in effect
    void scheduleRefit();        // after a change of the content's size or of the screen
    QSize m_screen;              // the screen the window was made for; empty: its own
    bool m_refitPending = false;
    bool m_screenWatched = false;
    bool m_fullScreen = false; // Vollbild is on
    bool m_sizeToScreen = true; // the size was chosen in the menu: it keeps to the screen
    void showSize(qreal zoom);
    class PresentationView *m_view = nullptr; // only while the content is scaled
    QPointer<class FirstStepsPage> m_firstSteps;
    class QLabel *m_exampleTask = nullptr; // the task of an example opened, until the motion changes
    int m_exampleStep = -1;
    QPointer<ValueTableDialog> m_valueTable;
    void syncStretchEntries(); // the fit entries checked as the stretch's fit, enabled with a stretch
    void updateValueTable();   // an open value table takes the motion, the world and the stretch as they are
    QPointer<class LiveRecording> m_live; // while a phone's measurement comes in
    qreal m_zoom = 1;   // the size chosen in Ansicht → Größe
    bool m_fit = false; // the screen is too small for the content: it shrinks to fit
    QRect m_normalGeometry; // where the window was before Vollbild
};
