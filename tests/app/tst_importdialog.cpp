// Tests of the measured-data import dialog: what it proposes for tables as
// phone apps, motion detectors and spreadsheets export them, how a new choice
// of column or quantity proposes anew, the start time, and the German texts.
// Every table is made here and read through the program's own table reader.
#include "importdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(DiagramId)

namespace {

// A phyphox "Location (GPS)" export: the speed in m/s, the distance in km.
const QByteArray PhoneGps = "\"Time (s)\",\"Speed (m/s)\",\"Distance (km)\"\n"
                            "1.134611602E0,0.000000000E0,9.977472686E-3\n"
                            "1.606718750E0,2.700000107E-1,1.553454688E-2\n"
                            "2.605468698E0,1.250000000E0,1.700000000E-2\n"
                            "3.605468698E0,1.500000000E0,NaN\n";

const QByteArray KmPerHour = "Zeit (s);Tempo (km/h)\n0;0\n1;36\n2;72\n";

// A German spreadsheet with a column nothing recognises before the distance.
const QByteArray Spreadsheet = "Zeit in s;Messung;Weg in cm\n0,5;3;0\n1;4;12,5\n1,5;5;50\n";

// Numbers only: every column is "Spalte n".
const QByteArray Bare = "0;1\n0,25;2\n0,5;4\n";

// A motion detector: the first column of each quantity with the time long
// enough to fill more than the 10 s window.
const QByteArray Detector = "Time (s),Position (m),Velocity (m/s),Acceleration (m/s^2)\n"
                            "0,0.5,0.1,0.01\n6,1.1,0.2,0.02\n12,2.5,0.3,0.03\n20,4.0,0.4,0.04\n";

MeasuredTable Read(const QByteArray &bytes)
{
    const TableResult result = ReadMeasuredTable(bytes);
    if (!result.ok)
        qFatal("fixture not read: %s", qPrintable(result.message));
    return result.table;
}

template <typename T>
T *Child(const QDialog &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s in the dialog", name);
    return child;
}

bool HintShown(const ImportDialog &dialog) { return Child<QLabel>(dialog, "hintLabel")->isVisibleTo(&dialog); }

} // namespace

class TestImportDialog : public QObject {
    Q_OBJECT

private slots:
    void proposes_data();
    void proposes();
    void newColumnProposesAnew_data();
    void newColumnProposesAnew();
    void quantityPicksFactor_data();
    void quantityPicksFactor();
    void startTime();
    void outlookFollowsStart();
    void germanTexts();
    void readsNoFile();
};

void TestImportDialog::proposes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("columnText");
    QTest::addColumn<int>("column");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("factorText");
    QTest::addColumn<bool>("hint");

    QTest::newRow("phyphox speed in m/s") << PhoneGps << "Speed (m/s)" << 0 << DiagramV
                                          << "Geschwindigkeit v" << 1.0 << "m/s (unverändert)" << false;
    QTest::newRow("km/h divided by 3.6") << KmPerHour << "Tempo (km/h)" << 0 << DiagramV
                                         << "Geschwindigkeit v" << 1.0 / 3.6 << "km/h → m/s (÷ 3,6)" << false;
    QTest::newRow("cm past an unknown column") << Spreadsheet << "Weg in cm" << 1 << DiagramS << "Ort s"
                                               << 0.01 << "cm → m (÷ 100)" << false;
    QTest::newRow("numbers only") << Bare << "Spalte 2" << 0 << DiagramS << "Ort s" << 1.0
                                  << "m (unverändert)" << true;
}

void TestImportDialog::proposes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, columnText);
    QFETCH(int, column);
    QFETCH(DiagramId, quantity);
    QFETCH(QString, quantityText);
    QFETCH(double, factor);
    QFETCH(QString, factorText);
    QFETCH(bool, hint);

    const ImportDialog dialog(QStringLiteral("/home/lehrer/messung.csv"), Read(bytes));
    QCOMPARE(Child<QComboBox>(dialog, "columnBox")->currentText(), columnText);
    QCOMPARE(dialog.column(), column);
    QCOMPARE(dialog.quantity(), quantity);
    QCOMPARE(Child<QComboBox>(dialog, "quantityBox")->currentText(), quantityText);
    QVERIFY2(std::abs(dialog.factor() - factor) <= 1e-12 * factor,
             qPrintable(QString::number(dialog.factor(), 'g', 17)));
    QCOMPARE(Child<QComboBox>(dialog, "factorBox")->currentText(), factorText);
    QCOMPARE(HintShown(dialog), hint);
}

void TestImportDialog::newColumnProposesAnew_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("column");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("hint");

    QTest::newRow("speed to distance in km")
        << PhoneGps << "Distance (km)" << 1 << DiagramS << 1000.0 << false;
    QTest::newRow("position to acceleration") << Detector << "Acceleration (m/s^2)" << 2 << DiagramA
                                              << 1.0 << false;
    // Nothing says what "Messung" is: the quantity stays, the values are taken
    // as they are, and the hint asks to check.
    QTest::newRow("to an unknown column") << Spreadsheet << "Messung" << 0 << DiagramS << 1.0 << true;
}

void TestImportDialog::newColumnProposesAnew()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pick);
    QFETCH(int, column);
    QFETCH(DiagramId, quantity);
    QFETCH(double, factor);
    QFETCH(bool, hint);

    ImportDialog dialog(QString(), Read(bytes));
    QComboBox *columns = Child<QComboBox>(dialog, "columnBox");
    const int index = columns->findText(pick);
    QVERIFY(index >= 0);
    QVERIFY(index != columns->currentIndex());
    columns->setCurrentIndex(index);
    QCOMPARE(dialog.column(), column);
    QCOMPARE(dialog.quantity(), quantity);
    QVERIFY2(std::abs(dialog.factor() - factor) <= 1e-12 * factor,
             qPrintable(QString::number(dialog.factor(), 'g', 17)));
    QCOMPARE(HintShown(dialog), hint);
}

void TestImportDialog::quantityPicksFactor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<double>("factor");

    // km/h is no unit of a position: the values come in as they are.
    QTest::newRow("km/h taken as a position") << KmPerHour << "Ort s" << DiagramS << 1.0;
    QTest::newRow("m/s taken as a position") << PhoneGps << "Ort s" << DiagramS << 1.0;
}

void TestImportDialog::quantityPicksFactor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, quantityText);
    QFETCH(DiagramId, quantity);
    QFETCH(double, factor);

    ImportDialog dialog(QString(), Read(bytes));
    QComboBox *quantities = Child<QComboBox>(dialog, "quantityBox");
    quantities->setCurrentIndex(quantities->findText(quantityText));
    QCOMPARE(dialog.quantity(), quantity);
    QCOMPARE(dialog.factor(), factor);
    // And back: the column's own unit is found again.
    quantities->setCurrentIndex(quantities->findText(QStringLiteral("Geschwindigkeit v")));
    const double own = UnitFactor(Read(bytes).columns[size_t(dialog.column())].unit, DiagramV);
    QCOMPARE(dialog.factor(), own);
}

void TestImportDialog::startTime()
{
    const ImportDialog dialog(QString(), Read(PhoneGps));
    QDoubleSpinBox *start = Child<QDoubleSpinBox>(dialog, "startBox");
    // A millisecond is the box's step of display.
    QVERIFY2(std::abs(dialog.startTime() - 1.134611602) <= 0.0005, qPrintable(QString::number(dialog.startTime())));
    QVERIFY(std::abs(start->minimum() - 1.134611602) <= 0.0005);
    QVERIFY(std::abs(start->maximum() - 3.605468698) <= 0.0005);
    QCOMPARE(start->locale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(start->text(), QStringLiteral("1,135 s"));

    start->setValue(2.5);
    QCOMPARE(dialog.startTime(), 2.5);
    start->setValue(99.0); // beyond the table's end: held at its last time
    QVERIFY(std::abs(dialog.startTime() - 3.605468698) <= 0.0005);
}

void TestImportDialog::outlookFollowsStart()
{
    const ImportDialog dialog(QString(), Read(Detector));
    QLabel *outlook = Child<QLabel>(dialog, "outlookLabel");
    // 20 s of data: the whole of it in 30 s (20 s would end a step before the last row).
    QCOMPARE(dialog.duration(), 30.0f);
    QCOMPARE(outlook->text(),
             QStringLiteral("Die Spalte wird auf 30 s mit 750 Werten umgerechnet; danach gilt der letzte Wert."));
    Child<QDoubleSpinBox>(dialog, "startBox")->setValue(12.0);
    QCOMPARE(dialog.duration(), 10.0f);
    QCOMPARE(outlook->text(),
             QStringLiteral("Die Spalte wird auf 10 s mit 750 Werten umgerechnet; danach gilt der letzte Wert."));
    // Longer than the longest duration: the rows after it stay out.
    const ImportDialog longer(QString(), Read("t (s);x (m)\n0;0\n100;1\n200;2\n"));
    QCOMPARE(longer.duration(), 120.0f);
    QCOMPARE(Child<QLabel>(longer, "outlookLabel")->text(),
             QStringLiteral("Die Spalte wird auf 120 s mit 750 Werten umgerechnet; Messwerte nach 120 s bleiben weg."));
}

void TestImportDialog::germanTexts()
{
    const ImportDialog dialog(QStringLiteral("/tmp/Fahrt mit Ä.txt"), Read(Bare));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Messwerte importieren"));
    QCOMPARE(Child<QLabel>(dialog, "fileLabel")->text(), QStringLiteral("Fahrt mit Ä.txt"));
    QCOMPARE(Child<QLabel>(dialog, "spanLabel")->text(), QStringLiteral("0 s bis 0,5 s, 3 Zeilen"));
    QCOMPARE(Child<QLabel>(dialog, "hintLabel")->text(),
             QStringLiteral("Spalte und Größe bitte prüfen: die Überschrift wurde nicht erkannt."));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Importieren"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());

    QStringList quantities;
    const QComboBox *quantityBox = Child<QComboBox>(dialog, "quantityBox");
    for (int i = 0; i < quantityBox->count(); ++i)
        quantities << quantityBox->itemText(i);
    QCOMPARE(quantities, (QStringList{"Ort s", "Geschwindigkeit v", "Beschleunigung a"}));
}

// The dialog is handed the table: a file name that does not exist changes
// nothing, and the table may go before the dialog does.
void TestImportDialog::readsNoFile()
{
    auto table = std::make_unique<MeasuredTable>(Read(KmPerHour));
    ImportDialog dialog(QStringLiteral("/no/such/folder/tempo.csv"), *table);
    table.reset();
    QComboBox *quantities = Child<QComboBox>(dialog, "quantityBox");
    quantities->setCurrentIndex(quantities->findText(QStringLiteral("Ort s")));
    quantities->setCurrentIndex(quantities->findText(QStringLiteral("Geschwindigkeit v")));
    QCOMPARE(dialog.factor(), 1.0 / 3.6);
    QCOMPARE(Child<QComboBox>(dialog, "columnBox")->count(), 1);
}

QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
