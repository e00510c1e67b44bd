// The floor of the program's start: a bare Qt window of the given size, shown
// and left to the event loop, as the program's own window is. Measured beside
// the program by bench/measure_startup.py.
//   bare_window [width height]
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lorvento floor"));
    window.resize(argc > 2 ? std::atoi(argv[1]) : 1000, argc > 2 ? std::atoi(argv[2]) : 575);
    window.show();
    return app.exec();
}
