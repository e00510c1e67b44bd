// Program start: the application, the language of the interface with Qt's own
// texts for the standard dialogs and buttons, the command line, the one
// window, and the message loop. Fonts and pictures are prepared on a second
// thread meanwhile.
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "deferrediconstyle.h"
#include "earlywork.h"
#include "mainwindow.h"
#include "tform1.h"

namespace {

const char *const LanguageOptionName = "lang";

// German is the source language; English comes from the catalogue compiled
// into the program.
bool IsEnglish(const QString &language) { return language == QLatin1String("en"); }

QCommandLineOption LanguageOption()
{
    return QCommandLineOption(QString::fromLatin1(LanguageOptionName),
                              QCoreApplication::translate("Main", "Sprache der Oberfläche: de oder en"),
                              QStringLiteral("de|en"));
}

// The language asked for on the command line, else English on an English
// system and German everywhere else. Read before the real parse, so that the
// help and the error messages already speak the chosen language.
QString ChosenLanguage(const QStringList &arguments)
{
    QCommandLineParser early;
    early.addOption(LanguageOption());
    early.parse(arguments); // the real parse below reports every mistake
    if (early.isSet(QString::fromLatin1(LanguageOptionName)))
        return early.value(QString::fromLatin1(LanguageOptionName));
    return QLocale::system().language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("de");
}

// An English system keeps its own variant (dates, paper); English chosen on
// another system writes British English.
QLocale EnglishLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

int main(int argc, char *argv[])
{
    EarlyFontConfiguration fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); }); // before the application goes
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setApplicationName(QStringLiteral("Lorvento"));
    QApplication::setApplicationVersion(QStringLiteral(LORVENTO_VERSION));

    const QString language = ChosenLanguage(QApplication::arguments());
    const bool english = IsEnglish(language);
    const QLocale locale = english ? EnglishLocale() : QLocale(QLocale::German, QLocale::Germany);
    QLocale::setDefault(locale);
    QTranslator qtTexts;
    if (qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QTranslator programTexts;
    if (english && programTexts.load(QStringLiteral(":/i18n/lorvento_en.qm")))
        QApplication::installTranslator(&programTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Main", "Lorvento: Ort, Geschwindigkeit und Beschleunigung eines Spielzeugautos "
                                            "zeichnen, abspielen und aufnehmen."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Main", "Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("Main", "Zeigt die Versionsnummer an."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(LanguageOption());
    parser.addPositionalArgument(
        QCoreApplication::translate("Main", "DATEI"),
        QCoreApplication::translate("Main", "Eine gespeicherte Bewegung oder Messdaten (CSV), die geöffnet werden."),
        QCoreApplication::translate("Main", "[DATEI]"));
    if (!parser.parse(QApplication::arguments())) {
        fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) { // returned from, not exited: the threads above end first
        fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printf("Lorvento %s\n", LORVENTO_VERSION);
        return 0;
    }
    if (!english && language != QLatin1String("de")) {
        fprintf(stderr, "%s\n",
                qPrintable(QCoreApplication::translate("Main", "Unbekannte Sprache „%1“: de oder en.").arg(language)));
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        fprintf(stderr, "%s\n",
                qPrintable(QCoreApplication::translate("Main", "Es kann nur eine Datei geöffnet werden.")));
        return 2;
    }

    // The diagrams are painted ahead at the ratio the window paints at on the
    // screen it opens on.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const EarlyPictures pictures(TForm1::RenderRatioFor(screen ? screen->devicePixelRatio() : 1.0, 1.0));
    MainWindow window({}, MainWindow::Start::FirstFrameFirst);
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString path = parser.positionalArguments().constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.files().openPath(path, false); });
    } else {
        // A start without a file may be a first one: the page of first steps beside the window.
        QTimer::singleShot(0, &window, [&window] { window.offerFirstSteps(); });
    }
    return app.exec();
}
