// Menus, the shortcut help and the about box.
#include "mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>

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

MainWindow::MainWindow(TForm1::Options options)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lorvento"));
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    options.chromeHeight = menuBar()->sizeHint().height();
    m_form = new TForm1(options, this);
    setCentralWidget(m_form);
    buildMenus();
    // The window is as big as its content and the menu bar, and no bigger.
    if (!(windowState() & Qt::WindowMaximized))
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<MainWindow::Entry> MainWindow::entries()
{
    TForm1 *f = m_form;
    return {
        {"actionQuit", "Datei", QStringLiteral("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); }},
        {"actionUndo", "Bearbeiten", QStringLiteral("&Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [f] { f->undo(); }},
        {"actionRedo", "Bearbeiten", QStringLiteral("&Wiederherstellen"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, [f] { f->redo(); }},
        {"actionAcceleration", "Ansicht", QStringLiteral("&Beschleunigung"), {}, [f] { f->CheckBoxa->click(); }, true},
        {"actionCoarseScale", "Ansicht", QStringLiteral("&kleiner skalieren"), {}, [f] { f->CheckBoxSkala->click(); }, true},
        {"actionShortcuts", "Hilfe", QStringLiteral("&Tastenkürzel"), {QKeySequence(Qt::Key_F1)}, [this] { showShortcutHelp(); }},
        {"actionAbout", "Hilfe", QStringLiteral("Ü&ber Lorvento"), {}, [this] { showAbout(); }},
    };
}

void MainWindow::buildMenus()
{
    const char *menus[] = {"Datei", "Bearbeiten", "Ansicht", "Hilfe"};
    for (const char *title : menus) {
        QMenu *menu = menuBar()->addMenu(QLatin1Char('&') + QString::fromUtf8(title));
        menu->setObjectName(QStringLiteral("menu") + QString::fromUtf8(title));
        for (const Entry &e : entries()) {
            if (qstrcmp(e.menu, title) != 0)
                continue;
            auto *a = menu->addAction(e.text);
            a->setObjectName(QString::fromLatin1(e.name));
            a->setShortcuts(e.keys);
            a->setCheckable(e.checkable);
            connect(a, &QAction::triggered, this, e.run);
            m_actions.push_back(a);
        }
    }

    // The history names the step that undo and redo would take back.
    QUndoStack *history = m_form->history();
    QAction *undo = action(QStringLiteral("actionUndo"));
    QAction *redo = action(QStringLiteral("actionRedo"));
    auto label = [](const QString &verb, const QString &step) {
        return step.isEmpty() ? verb : verb + QStringLiteral(": ") + step;
    };
    auto sync = [=] {
        undo->setEnabled(history->canUndo());
        redo->setEnabled(history->canRedo());
        undo->setText(label(QStringLiteral("&Rückgängig"), history->undoText()));
        redo->setText(label(QStringLiteral("&Wiederherstellen"), history->redoText()));
    };
    connect(history, &QUndoStack::indexChanged, this, sync);
    connect(history, &QUndoStack::cleanChanged, this, sync);
    sync();

    // The view entries show the state of their check boxes.
    QAction *acceleration = action(QStringLiteral("actionAcceleration"));
    QAction *coarse = action(QStringLiteral("actionCoarseScale"));
    connect(m_form->CheckBoxa, &QCheckBox::toggled, acceleration, &QAction::setChecked);
    connect(m_form->CheckBoxSkala, &QCheckBox::toggled, coarse, &QAction::setChecked);
    // The checked mark changes before triggered; the click sets it again.
    connect(acceleration, &QAction::triggered, this, [=] { acceleration->setChecked(m_form->CheckBoxa->isChecked()); });
    connect(coarse, &QAction::triggered, this, [=] { coarse->setChecked(m_form->CheckBoxSkala->isChecked()); });
}

QAction *MainWindow::action(const QString &name) const
{
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QString MainWindow::shortcutHelp() const
{
    auto row = [](const QString &what, const QString &does) {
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
        if (!keys.isEmpty())
            html += row(keys.join(QStringLiteral(", ")), QString(a->text()).remove(QLatin1Char('&')).section(QLatin1Char(':'), 0, 0));
    }
    return html + QStringLiteral("</table>");
}

void MainWindow::showShortcutHelp()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("shortcutHelp"));
    dialog.setWindowTitle(QStringLiteral("Tastenkürzel"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(shortcutHelp(), &dialog);
    text->setTextFormat(Qt::RichText);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void MainWindow::showAbout()
{
    QMessageBox::about(this, QStringLiteral("Über Lorvento"),
                       QStringLiteral("<h3>Lorvento %1</h3><p>Ort, Geschwindigkeit und Beschleunigung eines "
                                      "Spielzeugautos: zeichnen, abspielen und aufnehmen.</p>")
                           .arg(QStringLiteral(LORVENTO_VERSION)));
}
