// Tests of the measured-data import dialog: what it proposes for tables as
// phone apps, motion detectors and spreadsheets export them, how a new choice
// of column or quantity proposes anew, the start time, and the German texts.
// Every table is made here and read through the program's own table reader.
#include "importdialog.h"
#include "importpreview.h"
#include "numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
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

// 36 km/h is 10 m/s and 72 km/h is 20 m/s, hence the factor 1/3.6 expected for this table.
const QByteArray KmPerHour = "Zeit (s);Tempo (km/h)\n0;0\n1;36\n2;72\n";

// A German spreadsheet with a column nothing recognises before the distance.
const QByteArray Spreadsheet = "Zeit in s;Messung;Weg in cm\n0,5;3;0\n1;4;12,5\n1,5;5;50\n";

// Numbers only: every column is "Spalte n".
const QByteArray Bare = "0;1\n0,25;2\n0,5;4\n";

// A motion detector: the first column of each quantity with the time long
// enough to fill more than the 10 s window.
const QByteArray Detector = "Time (s),Position (m),Velocity (m/s),Acceleration (m/s^2)\n"
                            "0,0.5,0.1,0.01\n6,1.1,0.2,0.02\n12,2.5,0.3,0.03\n20,4.0,0.4,0.04\n";

// Aborts the program if a table cannot be read: that would be a broken fixture, and no check on
// the dialog would mean anything after it.
MeasuredTable Read(const QByteArray &bytes)
{
    const TableResult result = ReadMeasuredTable(bytes);
    if (!result.ok)
        qFatal("fixture not read: %s", qPrintable(result.message));
    return result.table;
}

// Finds a control by its object name, so renaming one in the dialog stops the tests here with that
// name. It never returns null, which is why callers use the result unchecked. The control comes
// back non-const even from a const dialog, so tests can operate it.
template <typename T>
T *Child(const QDialog &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s in the dialog", name);
    return child;
}

// A lift ride as phyphox writes it: x only noise, z a push up and a push down.
QByteArray Lift()
{
    QByteArray out = "\"Time (s)\",\"Linear Acceleration x (m/s^2)\",\"Linear Acceleration z (m/s^2)\"\n";
    for (int k = 0; k <= 2000; ++k) {
        const double t = k * 0.01;
        const double z = t >= 4 && t < 5 ? 0.9 : t >= 14 && t < 15 ? -0.9 : 0.0;
        out += QByteArray::number(t, 'E', 9) + ',' + (k % 2 ? "1.0E-2" : "-1.0E-2") + ',' +
               QByteArray::number(z, 'E', 9) + '\n';
    }
    return out;
}

// The dialog is never shown in these tests, so isVisible would be false in every case. isVisibleTo
// tells whether the label would appear if the dialog did.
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
    void columnsWithTheirRanges_data();
    void columnsWithTheirRanges();
    void timeUnit_data();
    void timeUnit();
    void startsAndEndsByQuantity_data();
    void startsAndEndsByQuantity();
    void decimalMarks_data();
    void decimalMarks();
    void bandFollowsMouseAndKeys();
    void everyChangeIsAnnounced();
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

    // Each column is listed with the range of its values.
    QTest::newRow("phyphox speed in m/s") << PhoneGps << "Speed: 0,0 … 1,5 m/s" << 0 << DiagramV
                                          << "Geschwindigkeit v" << 1.0 << "m/s (unverändert)" << false;
    QTest::newRow("km/h divided by 3.6") << KmPerHour << "Tempo: 0 … 72 km/h" << 0 << DiagramV
                                         << "Geschwindigkeit v" << 1.0 / 3.6 << "km/h → m/s (÷ 3,6)" << false;
    QTest::newRow("cm past an unknown column") << Spreadsheet << "Weg: 0 … 50 cm" << 1 << DiagramS << "Ort s"
                                               << 0.01 << "cm → m (÷ 100)" << false;
    QTest::newRow("numbers only") << Bare << "Spalte 2: 1,0 … 4,0" << 0 << DiagramS << "Ort s" << 1.0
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
    const int index = columns->findData(pick, Qt::ToolTipRole); // the header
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
    // The box rounds to three decimals: 1.134611602 becomes 1.135 and 3.605468698 becomes 3.605,
    // both off by less than half a millisecond. The upper limit is the time of the last row,
    // although that row has no valid distance.
    QVERIFY(std::abs(start->minimum() - 1.134611602) <= 0.0005);
    QVERIFY(std::abs(start->maximum() - 3.605468698) <= 0.0005);
    // The decimal comma is checked on the box itself, so it does not hang on the language of the
    // machine running the test.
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
    // 20 s of data fit 20 s, the last row at the window's end.
    QCOMPARE(dialog.duration(), 20.0f);
    QCOMPARE(outlook->text(),
             QStringLiteral("Die Spalte wird auf 20 s mit 750 Werten umgerechnet; danach gilt der letzte Wert."));
    // A later start moves the stretch; its duration stays.
    Child<QDoubleSpinBox>(dialog, "startBox")->setValue(12.0);
    QCOMPARE(dialog.duration(), 20.0f);
    QCOMPARE(outlook->text(),
             QStringLiteral("Die Spalte wird auf 20 s mit 750 Werten umgerechnet; danach gilt der letzte Wert."));
    Child<QComboBox>(dialog, "durationBox")->setCurrentText(QStringLiteral("5 s"));
    QCOMPARE(dialog.duration(), 5.0f);
    QCOMPARE(outlook->text(),
             QStringLiteral("Die Spalte wird auf 5 s mit 750 Werten umgerechnet; Messwerte nach 17 s bleiben weg."));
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
    // Just the file name is shown, without its folder, and the umlaut and spaces come through
    // intact.
    QCOMPARE(Child<QLabel>(dialog, "fileLabel")->text(), QStringLiteral("Fahrt mit Ä.txt"));
    QCOMPARE(Child<QLabel>(dialog, "spanLabel")->text(), QStringLiteral("0 s bis 0,5 s, 3 Zeilen"));
    QCOMPARE(Child<QLabel>(dialog, "hintLabel")->text(),
             QStringLiteral("Spalte und Größe bitte prüfen: die Überschrift wurde nicht erkannt."));
    // Looked up by type alone, so the dialog should keep to a single button box.
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Importieren"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    // This table makes the hint appear, yet importing stays possible: the hint asks for a check
    // and does not block.
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());

    QStringList quantities;
    const QComboBox *quantityBox = Child<QComboBox>(dialog, "quantityBox");
    for (int i = 0; i < quantityBox->count(); ++i)
        quantities << quantityBox->itemText(i);
    // Compared as a list, so the order of the entries is fixed along with their wording.
    QCOMPARE(quantities, (QStringList{"Ort s", "Geschwindigkeit v", "Beschleunigung a"}));
}

// The dialog is handed the table: a file name that does not exist changes
// nothing, and the table may go before the dialog does.
void TestImportDialog::readsNoFile()
{
    // Held by pointer so that it can be destroyed while the dialog lives on.
    auto table = std::make_unique<MeasuredTable>(Read(KmPerHour));
    ImportDialog dialog(QStringLiteral("/no/such/folder/tempo.csv"), *table);
    // Freed before the quantity is changed, because finding the factor again needs the column's
    // unit. A dialog that had merely kept a reference would read freed memory here.
    table.reset();
    QComboBox *quantities = Child<QComboBox>(dialog, "quantityBox");
    // Leaving the velocity and coming back forces the factor to be worked out anew; without the
    // detour the one from construction would still stand.
    quantities->setCurrentIndex(quantities->findText(QStringLiteral("Ort s")));
    quantities->setCurrentIndex(quantities->findText(QStringLiteral("Geschwindigkeit v")));
    QCOMPARE(dialog.factor(), 1.0 / 3.6);
    // The table has two columns but the box offers one, as the time is not a choice.
    QCOMPARE(Child<QComboBox>(dialog, "columnBox")->count(), 1);
}

// Each column at a glance: its name, the range of its values and its unit.
void TestImportDialog::columnsWithTheirRanges_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("a lift") << Lift()
                            << QStringList{"Linear Acceleration x: −0,010 … +0,010 m/s²",
                                           "Linear Acceleration z: −0,9 … +0,9 m/s²"};
    QTest::newRow("a gap and a distance in km")
        << PhoneGps << QStringList{"Speed: 0,0 … 1,5 m/s", "Distance: 0,0100 … 0,0170 km"};
    // The velocity's own time is no column to import.
    QTest::newRow("a time of its own is not listed")
        << QByteArray("\"Time (s)\",\"Height (m)\",\"Time (velocity) (s)\",\"Velocity (m/s)\"\n"
                      "0,120,0.5,-1\n1,121,1.5,2\n")
        << QStringList{"Height: 120,0 … 121,0 m", "Velocity: −1,0 … +2,0 m/s"};
}

void TestImportDialog::columnsWithTheirRanges()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    const ImportDialog dialog(QString(), Read(bytes));
    const QComboBox *columns = Child<QComboBox>(dialog, "columnBox");
    QStringList found;
    for (int i = 0; i < columns->count(); ++i)
        found << columns->itemText(i);
    QCOMPARE(found, items);
}

// The time unit: as the header says or as judged, and always choosable.
void TestImportDialog::timeUnit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("span");

    QTest::newRow("(ms) in the header") << QByteArray("Zeit (ms);v (m/s)\n0;1\n2500;2\n") << "ms"
                                        << "laut Kopfzeile" << "0 s bis 2,5 s, 2 Zeilen";
    QTest::newRow("[min] in the header") << QByteArray("Zeit [min];v (m/s)\n0;1\n0,5;2\n") << "min"
                                         << "laut Kopfzeile" << "0 s bis 30 s, 2 Zeilen";
    QTest::newRow("milliseconds without a unit")
        << QByteArray("relative_time,AccX\n0,0\n20,1\n37975,0\n") << "ms"
        << "erkannt: ganze Zahlen über 1000, also ms" << "0 s bis 37,975 s, 3 Zeilen";
    QTest::newRow("seconds without a unit") << QByteArray("t,x\n0,0\n0.5,1\n") << "s" << "ohne Angabe, als s gelesen"
                                            << "0 s bis 0,5 s, 2 Zeilen";
    // A phone app's clock: nanoseconds since 1970, counted from the first row.
    QTest::newRow("timestamps in ns") << QByteArray("time,seconds_elapsed,z\n1685371986123456789,0,0.1\n"
                                                    "1685371986133456789,0.01,0.2\n1685371988123456789,2,0.1\n")
                                      << "ns" << "erkannt: Zeitstempel, ab der ersten Zeile gezählt"
                                      << "0 s bis 2 s, 3 Zeilen";
}

void TestImportDialog::timeUnit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unit);
    QFETCH(QString, note);
    QFETCH(QString, span);
    ImportDialog dialog(QString(), Read(bytes));
    QComboBox *units = Child<QComboBox>(dialog, "timeUnitBox");
    QCOMPARE(units->currentText(), unit);
    QCOMPARE(Child<QLabel>(dialog, "timeNote")->text(), note);
    QCOMPARE(Child<QLabel>(dialog, "spanLabel")->text(), span);
    QCOMPARE(dialog.choice().timeFactor, Read(bytes).timeFactor);

    // Another unit: the times scale by it, the stretch with them.
    const double lastBefore = Child<QDoubleSpinBox>(dialog, "startBox")->maximum();
    units->setCurrentText(unit == QLatin1String("s") ? QStringLiteral("ms") : QStringLiteral("s"));
    const double ratio = units->currentData().toDouble() / Read(bytes).timeFactor;
    QCOMPARE(dialog.choice().timeFactor, units->currentData().toDouble());
    QVERIFY(std::abs(Child<QDoubleSpinBox>(dialog, "startBox")->maximum() - lastBefore * ratio) <=
            1e-3 * std::max(1.0, lastBefore * ratio));
}

// How each quantity starts and ends unless told: a position at 0 (s0 0), v0
// only for an acceleration, the values after the data 0, "ohne g" for an
// acceleration that includes gravity.
void TestImportDialog::startsAndEndsByQuantity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<bool>("zeroStart");
    QTest::addColumn<bool>("s0");
    QTest::addColumn<bool>("v0");
    QTest::addColumn<bool>("hold"); // "letzten Wert halten" offered
    QTest::addColumn<bool>("withoutG");

    QTest::newRow("a distance in km far from 0")
        << QByteArray("Time (s),Distance (km)\n0,35\n10,35.01\n") << DiagramS << true << true << false << false
        << false;
    QTest::newRow("a speed") << PhoneGps << DiagramV << false << true << false << true << false;
    QTest::newRow("an acceleration without g") << Lift() << DiagramA << false << true << true << true << false;
    QTest::newRow("gravity included")
        << QByteArray("Time (s),Acceleration z (m/s^2)\n0,9.81\n1,9.8\n2,11\n3,9.81\n") << DiagramA << false << true
        << true << true << true;
}

void TestImportDialog::startsAndEndsByQuantity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DiagramId, quantity);
    QFETCH(bool, zeroStart);
    QFETCH(bool, s0);
    QFETCH(bool, v0);
    QFETCH(bool, hold);
    QFETCH(bool, withoutG);
    const ImportDialog dialog(QString(), Read(bytes));
    const ImportChoice c = dialog.choice();
    QCOMPARE(c.quantity, quantity);
    QCOMPARE(c.zeroStart, zeroStart);
    QCOMPARE(Child<QCheckBox>(dialog, "zeroStartBox")->isChecked(), zeroStart);
    QCOMPARE(Child<NumberField>(dialog, "s0Box")->isEnabled(), s0);
    QCOMPARE(Child<NumberField>(dialog, "v0Box")->isEnabled(), v0);
    QCOMPARE(c.s0, 0.0);
    QCOMPARE(c.v0, 0.0);
    QCOMPARE(Child<QCheckBox>(dialog, "holdBox")->isEnabled(), hold);
    QCOMPARE(c.after, AfterData::Zero);
    QCOMPARE(c.withoutG, withoutG);
    QCOMPARE(Child<QCheckBox>(dialog, "withoutGBox")->isEnabled(), quantity == DiagramA);
    QCOMPARE(c.gravity, withoutG ? StandardGravity : 0.0);
}

// "9.5" and "9,5" alike, typed into the start and into the start values,
// with the program in German and in English.
void TestImportDialog::decimalMarks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("english");
    QTest::addColumn<double>("value");

    QTest::newRow("start 9.5, German") << "startBox" << "9.5" << false << 9.5;
    QTest::newRow("start 9,5, German") << "startBox" << "9,5" << false << 9.5;
    QTest::newRow("start 9.5, English") << "startBox" << "9.5" << true << 9.5;
    QTest::newRow("start 9,5, English") << "startBox" << "9,5" << true << 9.5;
    QTest::newRow("s0 -1.25") << "s0Box" << "-1.25" << false << -1.25;
    QTest::newRow("v0 0,75") << "v0Box" << "0,75" << false << 0.75;
}

void TestImportDialog::decimalMarks()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, english);
    QFETCH(double, value);
    const QLocale before;
    if (english)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ImportDialog dialog(QString(), Read(Lift()));
    QLocale::setDefault(before);
    NumberField *box = Child<NumberField>(dialog, qPrintable(field));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), value);
    if (field == QLatin1String("startBox"))
        QCOMPARE(dialog.startTime(), value);
}

// The band over the picture: its body drags the start, its right edge the
// duration (to the nearest of the program's), and the keys do the same.
void TestImportDialog::bandFollowsMouseAndKeys()
{
    ImportDialog dialog(QString(), Read(Lift()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ImportPreview *preview = Child<ImportPreview>(dialog, "preview");
    // Proposed: the whole recording, which 20 s hold.
    QCOMPARE(dialog.startTime(), 0.0);
    QCOMPARE(dialog.duration(), 20.0f);
    QCOMPARE(preview->start(), 0.0);
    QCOMPARE(preview->duration(), 20.0f);
    // Typed, the start moves the band, whose duration stays.
    Child<QDoubleSpinBox>(dialog, "startBox")->setValue(2.99);
    QCOMPARE(preview->start(), 2.99);
    QCOMPARE(preview->duration(), 20.0f);

    const int y = preview->height() / 2;
    const auto at = [&](double t) { return QPoint(int(std::lround(preview->xOf(t))), y); };
    // The body, 2 s to the right: the start follows, the duration stays.
    QTest::mousePress(preview, Qt::LeftButton, {}, at(8.0));
    QTest::mouseMove(preview, at(6.0));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, at(6.0));
    QVERIFY2(std::abs(dialog.startTime() - 0.99) < 0.1, qPrintable(QString::number(dialog.startTime())));
    QCOMPARE(dialog.duration(), 20.0f);
    QCOMPARE(Child<QDoubleSpinBox>(dialog, "startBox")->value(), preview->start());

    // The right edge to 5 s after the start: 5 s.
    const double start = dialog.startTime();
    QTest::mousePress(preview, Qt::LeftButton, {}, at(start + 20.0));
    QTest::mouseMove(preview, at(start + 5.5));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, at(start + 5.5));
    QCOMPARE(dialog.duration(), 5.0f);
    QCOMPARE(dialog.startTime(), start);

    // The left edge: the end stays near where it was, the start moves.
    QTest::mousePress(preview, Qt::LeftButton, {}, at(start));
    QTest::mouseMove(preview, at(start + 3.0));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, at(start + 3.0));
    QVERIFY2(std::abs(dialog.startTime() - (start + 3.0)) < 0.1, qPrintable(QString::number(dialog.startTime())));
    QCOMPARE(dialog.duration(), 2.0f);

    // Keys: + a longer duration, − a shorter one, → a later start, Home the first time.
    preview->setFocus();
    QTest::keyClick(preview, Qt::Key_Plus);
    QCOMPARE(dialog.duration(), 5.0f);
    QTest::keyClick(preview, Qt::Key_Minus);
    QTest::keyClick(preview, Qt::Key_Minus);
    QCOMPARE(dialog.duration(), 1.0f);
    const double beforeKey = dialog.startTime();
    QTest::keyClick(preview, Qt::Key_Right);
    QVERIFY(dialog.startTime() > beforeKey);
    QTest::keyClick(preview, Qt::Key_Home);
    QCOMPARE(dialog.startTime(), 0.0);

    // And the fields move the band.
    Child<QDoubleSpinBox>(dialog, "startBox")->setValue(7.5);
    Child<QComboBox>(dialog, "durationBox")->setCurrentText(QStringLiteral("10 s"));
    QCOMPARE(preview->start(), 7.5);
    QCOMPARE(preview->duration(), 10.0f);
}

// The caller hears of each change once, and of none while the dialog makes
// its own proposal.
void TestImportDialog::everyChangeIsAnnounced()
{
    ImportDialog dialog(QString(), Read(PhoneGps));
    QSignalSpy changes(&dialog, &ImportDialog::choiceChanged);
    Child<QCheckBox>(dialog, "holdBox")->setChecked(true);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(dialog.choice().after, AfterData::HoldLast);
    Child<NumberField>(dialog, "s0Box")->setValue(2.0);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(dialog.choice().s0, 2.0);
    QComboBox *columns = Child<QComboBox>(dialog, "columnBox");
    columns->setCurrentIndex(columns->findData(QStringLiteral("Distance (km)"), Qt::ToolTipRole));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(dialog.choice().quantity, DiagramS);
    QVERIFY(dialog.choice().zeroStart);
    // Turned round: off unless told, and the preview shows the values turned round.
    QCheckBox *reversed = Child<QCheckBox>(dialog, "reversedBox");
    QCOMPARE(reversed->text(), QStringLiteral("Richtung umkehren"));
    QVERIFY(!reversed->isChecked() && !dialog.choice().reversed);
    const ImportPreview *preview = Child<ImportPreview>(dialog, "preview");
    const std::vector<double> before = preview->values();
    reversed->setChecked(true);
    QCOMPARE(changes.count(), 4);
    QVERIFY(dialog.choice().reversed);
    QCOMPARE(preview->values().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        QVERIFY(std::isnan(before[i]) ? std::isnan(preview->values()[i]) : preview->values()[i] == -before[i]);
}

// Supplies main with an application object, which the widgets need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
