// Program start: the application, Qt's own German texts for the standard
// dialogs and buttons, the command line, the one window, and the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "mainwindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lorvento"));
    QApplication::setApplicationVersion(QStringLiteral(LORVENTO_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lorvento: Ort, Geschwindigkeit und Beschleunigung eines Spielzeugautos zeichnen, abspielen "
                       "und aufnehmen."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer an."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("DATEI"),
                                 QStringLiteral("Eine gespeicherte Bewegung oder Messdaten (CSV), die geöffnet werden."),
                                 QStringLiteral("[DATEI]"));
    if (!parser.parse(QApplication::arguments())) {
        fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version)) {
        printf("Lorvento %s\n", LORVENTO_VERSION);
        return 0;
    }
    if (parser.positionalArguments().size() > 1) {
        fprintf(stderr, "%s\n", "Es kann nur eine Datei geöffnet werden.");
        return 2;
    }

    MainWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        const QString path = parser.positionalArguments().constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.files().openPath(path, false); });
    }
    return app.exec();
}
