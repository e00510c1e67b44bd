// The floor of a playback's CPU cost: a bare Qt window of the program's size
// that repaints, 75 times a second, the same boxes a playback frame repaints
// (the scene around the car, a dial, the marker boxes of two diagrams and the
// moving time cursor) from pictures made once, so that it draws nothing
// itself. What the running program costs beyond this is its own drawing and
// its hundred widgets. Runs for the given seconds (default 10), then quits.
//   playback_floor [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

// A box that shows its picture 1:1, opaque, in the pixels it is told.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget *parent, const QRect &geometry, QColor colour)
        : QWidget(parent)
    {
        setGeometry(geometry);
        setAttribute(Qt::WA_OpaquePaintEvent);
        const qreal ratio = devicePixelRatioF();
        picture = QImage((QSizeF(geometry.size()) * ratio).toSize(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(colour);
        QPainter painter(&picture);
        painter.setPen(Qt::darkGray);
        for (int x = 0; x < geometry.width(); x += 25)
            painter.drawLine(x, 0, x, geometry.height());
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const qreal ratio = picture.devicePixelRatio();
        for (const QRect &r : event->region())
            painter.drawImage(QRectF(r), picture,
                              QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Lorvento floor"));
    window.setFixedSize(1000, 575);
    auto *scene = new PictureBox(&window, QRect(0, 0, 990, 102), Qt::white);
    auto *dial = new PictureBox(&window, QRect(856, 341, 130, 130), Qt::lightGray);
    auto *sBox = new PictureBox(&window, QRect(59, 158, 750, 150), Qt::white);
    auto *vBox = new PictureBox(&window, QRect(59, 331, 750, 150), Qt::white);
    auto *cursor = new QWidget(&window);
    cursor->setGeometry(59, 138, 1, 537 - 138);
    cursor->setAutoFillBackground(true);
    cursor->setPalette(QPalette(Qt::blue));
    // Under the diagrams, and cut out where they cover it, as in the program.
    cursor->lower();
    QRegion visible(cursor->rect());
    for (const QWidget *box : {static_cast<QWidget *>(sBox), static_cast<QWidget *>(vBox)})
        visible -= QRect(0, box->y() - cursor->y(), 1, box->height());
    cursor->setMask(visible);
    window.show();

    QElapsedTimer clock;
    clock.start();
    int shown = -1;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double t = clock.nsecsElapsed() / 1e9;
        if (t >= seconds) {
            app.quit();
            return;
        }
        const int index = int(t * 75.0) % 750;
        if (index == shown)
            return;
        const int last = shown < 0 ? index : shown;
        shown = index;
        // The car moves about a pixel per sample; its box, where it was and where it is.
        scene->update(QRect(last * 990 / 750 - 5, 0, 215, 102) | QRect(index * 990 / 750 - 5, 0, 215, 102));
        dial->update();
        for (PictureBox *box : {sBox, vBox})
            box->update(QRect(last - 5, 40, 11, 11) | QRect(index - 5, 40, 11, 11));
        cursor->move(59 + index, cursor->y());
    });
    tick.start(10);
    return app.exec();
}
