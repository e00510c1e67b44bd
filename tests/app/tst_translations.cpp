// English beside German: the English catalogue has a finished translation for
// every text of the sources, the catalogue built into the program turns the
// window English, and without it the window keeps its German texts word for
// word.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QStandardPaths>
#include <QtTest>

#include <map>
#include <optional>

#include "comparison.h"
#include "drawinggesture.h"
#include "mainwindow.h"
#include "measuredtable.h"
#include "overlays.h"
#include "runclock.h"

namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished entry
    bool hasTranslation = false;

    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    QString name() const { return context + QStringLiteral(": ") + source; }
};

struct Catalogue {
    std::vector<Entry> entries;
    QString error; // empty when the file was read as a whole
};

Catalogue ReadCatalogue(const QString &path)
{
    Catalogue result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open %1").arg(path);
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    std::optional<Entry> entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && entry) {
            result.entries.push_back(*entry);
            entry.reset();
        }
        if (!xml.isStartElement())
            continue;
        const QString tag = xml.name().toString();
        if (tag == QLatin1String("name") && !entry) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}, {}, false};
        } else if (entry && tag == QLatin1String("source")) {
            entry->source = xml.readElementText();
        } else if (entry && tag == QLatin1String("comment")) {
            entry->comment = xml.readElementText();
        } else if (entry && tag == QLatin1String("translation")) {
            entry->type = xml.attributes().value(QLatin1String("type")).toString();
            entry->translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entry->hasTranslation = true;
        }
    }
    if (xml.hasError())
        result.error = QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return result;
}

QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// A menu entry's mnemonic: "&Neu" has one, "Bild && Ton" none.
bool HasMnemonic(const QString &text) { return text.count(QLatin1Char('&')) > 2 * text.count(QStringLiteral("&&")); }

// Every text of the sources that lupdate finds, as the English file would
// hold it after a refresh: the .ts is copied and refreshed in a temporary
// folder, so the checked-in file stays as it is.
Catalogue RefreshedCatalogue(const QString &folder)
{
    Catalogue result;
    const QString copy = QDir(folder).filePath(QStringLiteral("lorvento_en.ts"));
    if (!QFile::copy(QStringLiteral(LORVENTO_L10N_TS), copy)) {
        result.error = QStringLiteral("cannot copy the English file");
        return result;
    }
    QStringList arguments{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-silent")};
    const QDir root(QStringLiteral(LORVENTO_L10N_SOURCE_DIR));
    for (const QString &sub : QStringLiteral(LORVENTO_L10N_FOLDERS).split(QLatin1Char(','))) {
        // A folder's rooms too (app/content, app/shell, ...).
        QDirIterator files(root.filePath(sub), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            arguments << files.next();
    }
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(LORVENTO_L10N_LUPDATE), arguments);
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        result.error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return result;
    }
    return ReadCatalogue(copy);
}

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    ManualRunClock clock;
    std::unique_ptr<MainWindow> window;
    QTranslator english;
    QLocale startLocale;

    MainWindow &make()
    {
        clock.set(1000.0);
        window = std::make_unique<MainWindow>(TForm1::Options{QSize(1024, 768), &clock, false});
        window->files().setShowMessages(false);
        return *window;
    }

    // English as the program sets it up for --lang en.
    bool speakEnglish()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return QCoreApplication::installTranslator(&english);
    }

    // German as the program sets it up: no translator, the German locale.
    static void speakGerman() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    QWidget *widget(const QString &name) const { return window->findChild<QWidget *>(name); }

    static QString textOf(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        return QString();
    }

    // Every text of the window in a fixed order, so that the texts of two
    // windows built alike stand at the same places.
    static QStringList textsOf(MainWindow &w)
    {
        QStringList texts;
        for (QObject *o : w.findChildren<QObject *>()) {
            if (auto *widget = qobject_cast<QWidget *>(o))
                texts << Plain(textOf(widget)) << widget->toolTip() << widget->statusTip();
            if (auto *menu = qobject_cast<QMenu *>(o))
                texts << Plain(menu->title());
            if (auto *action = qobject_cast<QAction *>(o))
                texts << Plain(action->text()) << action->statusTip();
        }
        return texts;
    }

    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction *a : window->menuBar()->actions())
            titles << Plain(a->text());
        return titles;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the main window reads its options from Qt's test settings
        startLocale = QLocale();
        // The catalogue compiled into the program, not a file on disk.
        QVERIFY(english.load(QStringLiteral(":/i18n/lorvento_en.qm")));
        QVERIFY(!english.isEmpty());
    }

    void cleanup()
    {
        window.reset();
        QCoreApplication::removeTranslator(&english);
        QLocale::setDefault(startLocale);
    }

    // --- the English file ---------------------------------------------------

    void theEnglishFileIsReadable()
    {
        const Catalogue catalogue = ReadCatalogue(QStringLiteral(LORVENTO_L10N_TS));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        // Menus, help texts and messages make well over a hundred entries; a
        // file cut short holds fewer.
        QVERIFY(catalogue.entries.size() > 100);
    }

    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasTranslation");
        QTest::addColumn<QString>("translation");
        for (const Entry &e : ReadCatalogue(QStringLiteral(LORVENTO_L10N_TS)).entries)
            QTest::newRow(e.name().toUtf8().constData()) << e.source << e.type << e.hasTranslation << e.translation;
    }
    void everyEntryIsTranslated()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(bool, hasTranslation);
        QFETCH(QString, translation);
        QVERIFY2(hasTranslation, "no <translation> element");
        QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("marked \"%1\"").arg(type)));
        QVERIFY2(!translation.trimmed().isEmpty(), "empty translation");
        // The same numbered arguments, so no value is lost or shown twice,
        // and a menu entry keeps its mnemonic.
        QCOMPARE(Placeholders(translation), Placeholders(source));
        QCOMPARE(HasMnemonic(translation), HasMnemonic(source));
    }

    // A text added to the code without an English entry, or an entry whose
    // text left the code, shows here with its context.
    void theEnglishFileMatchesTheSources()
    {
        const Catalogue current = ReadCatalogue(QStringLiteral(LORVENTO_L10N_TS));
        QVERIFY2(current.error.isEmpty(), qPrintable(current.error));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Catalogue refreshed = RefreshedCatalogue(folder.path());
        QVERIFY2(refreshed.error.isEmpty(), qPrintable(refreshed.error));

        std::map<QString, QString> inFile, inSources;
        for (const Entry &e : current.entries)
            inFile[e.key()] = e.name();
        for (const Entry &e : refreshed.entries)
            inSources[e.key()] = e.name();
        QStringList missing, stale;
        for (const auto &[key, name] : inSources) {
            if (!inFile.count(key))
                missing << name;
        }
        for (const auto &[key, name] : inFile) {
            if (!inSources.count(key))
                stale << name;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the English file: ") + missing.join(QStringLiteral("; "))));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("no longer in the sources: ") + stale.join(QStringLiteral("; "))));
    }

    // --- the window ---------------------------------------------------------

    void theWindowSpeaksEachLanguage_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("play") << "ButtonPlay" << "abfahren!" << "Go!";
        QTest::newRow("record") << "ButtonRecord" << "aufnehmen" << "Record";
        QTest::newRow("reset") << "ButtonReset" << "Reset" << "Reset";
        QTest::newRow("smooth") << "ButtonSmooth" << "Kurven glätten" << "Smooth curves";
        QTest::newRow("acceleration box, its blank kept in German") << "CheckBoxa" << "Beschleunigung "
                                                                      << "Acceleration";
        QTest::newRow("coarse scale") << "CheckBoxSkala" << "kleiner skalieren" << "Coarser scale";
        QTest::newRow("s title") << "Label1" << "Ort s in m" << "Position s in m";
        QTest::newRow("v title") << "Label2" << "Geschwindigkeit v in m/s" << "Velocity v in m/s";
        QTest::newRow("a title") << "Label11" << "Beschleunigung in m/s²" << "Acceleration in m/s²";
        QTest::newRow("a unit mark, the same in both") << "Label10s" << "10 s" << "10 s";
    }
    void theWindowSpeaksEachLanguage()
    {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);

        speakGerman();
        make();
        QWidget *w = widget(control);
        QVERIFY(w);
        QCOMPARE(textOf(w), german);
        window.reset();

        QVERIFY(speakEnglish());
        make();
        w = widget(control);
        QVERIFY(w);
        QCOMPARE(textOf(w), english);
    }

    void theMenusSpeakEachLanguage()
    {
        speakGerman();
        make();
        QCOMPARE(menuTitles(), (QStringList{"Datei", "Bearbeiten", "Ansicht", "Hilfe"}));
        QCOMPARE(Plain(window->action(QStringLiteral("actionUndo"))->text()), QStringLiteral("Rückgängig"));
        window.reset();

        QVERIFY(speakEnglish());
        make();
        QCOMPARE(menuTitles(), (QStringList{"File", "Edit", "View", "Help"}));
        // The object names stay, so code finds a menu in either language.
        QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuDatei")));
        QCOMPARE(Plain(window->action(QStringLiteral("actionUndo"))->text()), QStringLiteral("Undo"));
        // The lesson names its steps in the window's language.
        window->form().lesson().shiftStartValue(DiagramV, 10);
        QCOMPARE(Plain(window->action(QStringLiteral("actionUndo"))->text()), QStringLiteral("Undo: Start value v"));
    }

    // Whatever the English window shows, its captions, menus, tooltips and
    // status lines, differs from what the German window shows in its place,
    // unless it is made of marks and units only ("10 s", "+10") or the
    // English file gives the German text itself ("Reset"). A text that never
    // went through the translation shows here even when the English file
    // does not know it.
    void theEnglishWindowLeavesNoTextGerman()
    {
        QSet<QString> sameInBoth;
        for (const Entry &e : ReadCatalogue(QStringLiteral(LORVENTO_L10N_TS)).entries) {
            if (e.translation == e.source)
                sameInBoth.insert(Plain(e.source));
        }

        speakGerman();
        const QStringList german = textsOf(make());
        window.reset();
        QVERIFY(speakEnglish());
        const QStringList english = textsOf(make());
        QCOMPARE(english.size(), german.size());
        QVERIFY(german.contains(QStringLiteral("abfahren!")) && english.contains(QStringLiteral("Go!")));

        static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
        QStringList left;
        for (int i = 0; i < german.size(); ++i) {
            const QString text = german[i];
            const bool hasWords = text.contains(word) && text != QLatin1String("Lorvento");
            if (hasWords && english[i] == text && !sameInBoth.contains(text))
                left << text;
        }
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still German: ") + left.join(QStringLiteral("; "))));
    }

    // --- texts made outside the window --------------------------------------

    void textsBeyondTheWindowFollowTheLanguage_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("undo step of a line") << 0 << "Linie in v" << "Line in v";
        QTest::newRow("value with its decimal separator") << 1 << "1,25 m/s" << "1.25 m/s";
        QTest::newRow("challenge score") << 2 << "Abweichung 0,84 m/s · Übereinstimmung 91 % · Bestwert 93 %"
                                         << "Deviation 0.84 m/s · Match 91 % · Best 93 %";
        QTest::newRow("file error") << 3 << "Die Datei ist leer." << "The file is empty.";
        QTest::newRow("time that goes back, numbers included")
            << 4 << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 4 folgt aber 0,5 s auf 1,5 s."
            << "The time must increase from line to line, but in line 4, 0.5 s follows 1.5 s.";
    }
    void textsBeyondTheWindowFollowTheLanguage()
    {
        QFETCH(int, which);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const auto text = [which]() -> QString {
            switch (which) {
            case 0:
                return DrawingStepText(DiagramV, true);
            case 1:
                return FormatValue(1.25, 2, QStringLiteral("m/s"));
            case 2:
                return ScoreText(MatchScore{0.84, 91.0, 750}, MatchScore{0.5, 93.0, 750}, QStringLiteral("m/s"));
            case 3:
                return ReadMeasuredTable(QByteArray("\n")).message;
            default:
                return ReadMeasuredTable(QByteArray("t;x\n1,0;1\n1,5;2\n0,5;3\n")).message;
            }
        };
        speakGerman();
        QCOMPARE(text(), german);
        QVERIFY(speakEnglish());
        QCOMPARE(text(), english);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
