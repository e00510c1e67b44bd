// The page "Erste Schritte". See firststeps.h.
#include "firststeps.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Read by shownAtStart() and written by done(). Changing it would forget the choice users have
// already stored.
const char *const HiddenKey = "firstSteps/hidden";

// Names organisation and application itself, so it does not depend on what QCoreApplication has
// been told. QSettings cannot be copied; returning it like this relies on the temporary being
// constructed directly in the caller.
QSettings Settings() { return QSettings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento")); }

} // namespace

FirstStepsPage::FirstStepsPage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("firstSteps"));
    setWindowTitle(tr("Erste Schritte"));
    setAttribute(Qt::WA_ShowWithoutActivating); // the window keeps the keyboard
    auto *page = new QLabel(text(), this);
    page->setObjectName(QStringLiteral("firstStepsText"));
    page->setTextFormat(Qt::RichText);
    page->setWordWrap(true);
    page->setMinimumWidth(420);
    m_dontShowAgain = new QCheckBox(tr("Beim Start nicht mehr zeigen"), this);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    // Starts from the stored choice, because done() writes the box back at every closing; an
    // unticked start would undo an earlier choice.
    m_dontShowAgain->setChecked(!shownAtStart());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Schließen"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(m_dontShowAgain);
    layout->addWidget(buttons);
}

// The stored flag means hidden, so it is negated. With no entry yet the default false makes the
// page show at the first start.
bool FirstStepsPage::shownAtStart() { return !Settings().value(QLatin1String(HiddenKey), false).toBool(); }

// Close button and Escape both arrive here through reject(), so each way stores the choice. It is
// written before the base class emits finished, so a listener already reads the new value.
void FirstStepsPage::done(int result)
{
    Settings().setValue(QLatin1String(HiddenKey), m_dontShowAgain->isChecked());
    QDialog::done(result);
}

QString FirstStepsPage::text()
{
    // The adjacent literals form one translatable text, so changing any word needs a new
    // translation of the whole. F5, F8 and F1 repeat the shortcuts in MainWindow::entries() and
    // have to change with them.
    return tr("<h3>Willkommen bei Lorvento</h3>"
              "<p>Oben steht ein Spielzeugauto auf seiner Bahn. Die Diagramme darunter zeigen seinen Ort s, "
              "seine Geschwindigkeit v und, mit „Beschleunigung“, seine Beschleunigung a über der Zeit.</p>"
              "<p><b>Eine Bewegung entsteht auf drei Wegen:</b></p>"
              "<ol>"
              "<li><b>Zeichnen:</b> mit der linken Maustaste eine Kurve in ein Diagramm zeichnen (mit der rechten "
              "eine gerade Linie). Die beiden anderen Kurven folgen.</li>"
              "<li><b>Das Auto ziehen:</b> das Auto mit der Maus über die Bahn ziehen; die Bewegung wird "
              "aufgenommen.</li>"
              "<li><b>Einen Balken halten:</b> den Balken rechts neben einem Diagramm drücken und halten; so gibt "
              "man Ort, Geschwindigkeit oder Beschleunigung vor.</li>"
              "</ol>"
              "<p><b>„abfahren!“</b> spielt die Bewegung ab: das Auto fährt sie, die Zeiger zeigen v und a.</p>"
              "<p><b>Übungen</b> (Ansicht → Übungen): bei der Vorhersage (F5) erst vermuten, dann aufdecken; "
              "bei der Fahraufgabe (F8) eine vorgegebene Bewegung nachfahren.</p>"
              "<p><b>Längere Bewegungen</b> und größere Bahnen: Ansicht → Maßstab (Strg+M). Alle Tasten: "
              "Hilfe → Tastenkürzel (F1).</p>");
}
