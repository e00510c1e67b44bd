// The choices before a chart picture or a worksheet. See chartdialogs.h.
#include "chartdialogs.h"

#include "chartexport.h"
#include "diagramnames.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gathers the choices for a chart picture and for a worksheet; no file is written and nothing is
// printed here. Both constructors fill their widgets, set a starting choice and close with the
// button row made here. The chart dialog translates a list position into a diagram through m_ids,
// while the worksheet dialog translates button ids into a WorksheetChoice and back. Both keep
// their state in the widgets, so the setters and the user's clicks act on the same thing.
QDialogButtonBox *OkCancel(QDialog *dialog, const QString &ok)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MotionFiles", "Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

ChartExportDialog::ChartExportDialog(DiagramSet shown, QWidget *parent)
    : QDialog(parent), m_shown(shown), m_what(new QComboBox(this)), m_dpi(new QComboBox(this))
{
    setWindowTitle(QCoreApplication::translate("MotionFiles", "Bild exportieren"));
    setObjectName(QStringLiteral("chartExportDialog"));
    m_what->setObjectName(QStringLiteral("chartWhat"));
    m_dpi->setObjectName(QStringLiteral("chartDpi"));
    m_what->addItem(tr("Alle gezeigten Diagramme"));
    for (int k = 0; k < DiagramCount; ++k) {
        // m_ids runs parallel to the list but lacks its first entry, "all". With s and a shown,
        // the list is all, s, a and m_ids is {s, a}, so list index 2 means m_ids[1], which is a.
        if (shown.has(DiagramId(k))) {
            m_ids.push_back(DiagramId(k));
            m_what->addItem(QuantityName(DiagramId(k)));
        }
    }
    // The number itself travels as item data, so dpi() and setDpi() do not depend on the
    // translated text.
    for (const int dpi : ChartResolutions)
        m_dpi->addItem(tr("%1 dpi (%2 Pixel breit)").arg(dpi).arg(ChartPixelWidth(dpi)), dpi);
    // Has to follow the loop: setDpi() searches the entries and changes nothing when the value is
    // not among them.
    setDpi(DefaultChartResolution);

    auto *form = new QFormLayout;
    form->addRow(tr("Bild von:"), m_what);
    form->addRow(tr("Auflösung (PNG):"), m_dpi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this, tr("Weiter …")));
}

DiagramSet ChartExportDialog::diagrams() const { return single() ? DiagramSet::of(diagram()) : m_shown; }

bool ChartExportDialog::single() const { return m_what->currentIndex() > 0; }

DiagramId ChartExportDialog::diagram() const
{
    const int index = m_what->currentIndex() - 1;
    // "All" gives index -1 and falls back to DiagramS, which looks like a real choice. Callers
    // need single() to tell the two apart.
    return index >= 0 && index < int(m_ids.size()) ? m_ids[std::size_t(index)] : DiagramS;
}

int ChartExportDialog::dpi() const { return m_dpi->currentData().toInt(); }

void ChartExportDialog::choose(int index) { m_what->setCurrentIndex(index); }

void ChartExportDialog::setDpi(int dpi)
{
    const int index = m_dpi->findData(dpi);
    if (index >= 0)
        m_dpi->setCurrentIndex(index);
}

WorksheetDialog::WorksheetDialog(const WorksheetChoice &start, QWidget *parent)
    : QDialog(parent), m_content(new QButtonGroup(this)), m_orientation(new QButtonGroup(this)),
      m_nameLine(new QCheckBox(tr("Zeile für Name, Klasse und Datum"), this))
{
    setWindowTitle(QCoreApplication::translate("MotionFiles", "Drucken"));
    setObjectName(QStringLiteral("worksheetDialog"));
    m_nameLine->setObjectName(QStringLiteral("worksheetNameLine"));

    auto *content = new QGroupBox(tr("Arbeitsblatt"), this);
    auto *withCurves = new QRadioButton(tr("Diagramme mit Kurven"), content);
    auto *blank = new QRadioButton(tr("Leere Diagramme (nur Achsen und Gitter)"), content);
    withCurves->setObjectName(QStringLiteral("worksheetCurves"));
    blank->setObjectName(QStringLiteral("worksheetBlank"));
    // The ids 0 and 1 are what choice() and setChoice() use for curves and blank; change them in
    // all three places.
    m_content->addButton(withCurves, 0);
    m_content->addButton(blank, 1);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(withCurves);
    contentLayout->addWidget(blank);
    contentLayout->addWidget(m_nameLine);

    auto *sheet = new QGroupBox(tr("Blatt"), this);
    auto *portrait = new QRadioButton(tr("Hochformat"), sheet);
    auto *landscape = new QRadioButton(tr("Querformat"), sheet);
    portrait->setObjectName(QStringLiteral("worksheetPortrait"));
    landscape->setObjectName(QStringLiteral("worksheetLandscape"));
    // The enum values serve as ids, so setChoice() can find the button directly from an
    // orientation.
    m_orientation->addButton(portrait, QPageLayout::Portrait);
    m_orientation->addButton(landscape, QPageLayout::Landscape);
    auto *sheetLayout = new QHBoxLayout(sheet);
    sheetLayout->addWidget(portrait);
    sheetLayout->addWidget(landscape);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(content);
    layout->addWidget(sheet);
    layout->addWidget(OkCancel(this, tr("Vorschau …")));
    // Comes last because setChoice() looks the buttons up by id, which works only once both groups
    // hold them.
    setChoice(start);
}

WorksheetChoice WorksheetDialog::choice() const
{
    WorksheetChoice c;
    c.blank = m_content->checkedId() == 1;
    c.nameLine = m_nameLine->isChecked();
    // With no button checked, checkedId() is -1, and the sheet is then portrait.
    c.orientation = m_orientation->checkedId() == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait;
    return c;
}

void WorksheetDialog::setChoice(const WorksheetChoice &choice)
{
    // Checking one button is enough: the group is exclusive and releases the other.
    m_content->button(choice.blank ? 1 : 0)->setChecked(true);
    m_nameLine->setChecked(choice.nameLine);
    m_orientation->button(choice.orientation)->setChecked(true);
}
