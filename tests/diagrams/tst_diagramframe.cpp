// A diagram's kept frame against the same frame drawn from nothing: whatever
// the box showed before, the next frame leaves it showing the new view.
#include <QtTest>

#include "comparison.h"
#include "diagramframe.h"
#include "stretchoverlay.h"

namespace {

// What a frame shows beside the curve.
struct Shows {
    int marker = -1; // the sample the marker stands at; -1: none
    bool calculus = false;
    bool target = false; // a comparison layer over the whole picture
    bool stretch = false; // a selected stretch over everything
};

} // namespace

Q_DECLARE_METATYPE(Shows)

class TestDiagramFrame : public QObject {
    Q_OBJECT

    MotionRecord motion; // all zero: the curve lies on the zero row
    Curve target{};

    DiagramView viewOf(const Shows &shows, qreal ratio) const
    {
        DiagramView view;
        view.motion = &motion;
        view.ratio = ratio;
        if (shows.marker >= 0)
            view.marker = DiagramMarker{true, shows.marker, double(motion.vCurve[shows.marker])};
        view.calculus = shows.calculus;
        if (shows.target)
            view.comparison = [this](QImage &picture) { PaintTargetCurve(picture, target, 10.0f); };
        if (shows.stretch)
            view.stretch = [this](QImage &picture) {
                PaintStretchOver(picture, motion, RuleOf(DiagramV), Stretch{150, 420}, FitKind::Line,
                                 SpeedUnit::MetresPerSecond);
            };
        return view;
    }

private slots:
    void initTestCase()
    {
        for (int i = 0; i < SampleCount; ++i)
            target[i] = 4.0f;
    }

    void theNextFrameShowsTheNewView_data()
    {
        QTest::addColumn<Shows>("before");
        QTest::addColumn<Shows>("after");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0}) {
            const QByteArray at = ratio == 1.0 ? QByteArray() : QByteArray(" at ratio 2");
            // The marker at sample 0 on the zero row sits where a frame without one keeps its marker's place.
            QTest::newRow("the marker at the first sample" + at) << Shows{} << Shows{0} << ratio;
            // The comparison layer goes though the marker and the area stay where they were.
            QTest::newRow("the target goes, the marker stays" + at) << Shows{200, false, true} << Shows{200} << ratio;
            QTest::newRow("the target goes, the area stays" + at) << Shows{200, true, true} << Shows{200, true} << ratio;
            QTest::newRow("the target comes" + at) << Shows{200} << Shows{200, false, true} << ratio;
            // A stretch lies over the whole picture, as a comparison layer does.
            QTest::newRow("a stretch comes" + at) << Shows{} << Shows{-1, false, false, true} << ratio;
            QTest::newRow("a stretch comes over the area" + at)
                << Shows{200, true} << Shows{200, true, false, true} << ratio;
            QTest::newRow("the marker moves in a stretch" + at)
                << Shows{200, true, false, true} << Shows{300, true, false, true} << ratio;
            QTest::newRow("a stretch goes, the marker stays" + at) << Shows{200, false, true, true} << Shows{200}
                                                                   << ratio;
            QTest::newRow("a stretch goes" + at) << Shows{-1, false, false, true} << Shows{} << ratio;
        }
    }
    void theNextFrameShowsTheNewView()
    {
        QFETCH(Shows, before);
        QFETCH(Shows, after);
        QFETCH(qreal, ratio);
        DiagramFrame frame(DiagramV);
        QImage box; // the box's own picture, drawn into by the frame
        QRegion changed;
        const DiagramView first = viewOf(before, ratio);
        const auto shown = [&](DiagramFrame::Shown how) -> const QImage & {
            return how == DiagramFrame::Shown::Picture ? frame.picture() : box;
        };
        const QImage &was = shown(frame.render(first, box, changed));
        QCOMPARE(was, frame.drawnAnew(first));
        const QImage kept = was.copy();

        const DiagramView next = viewOf(after, ratio);
        const DiagramFrame::Shown how = frame.render(next, box, changed);
        // Unchanged keeps what the box showed last, whichever picture that was.
        const QImage &now = how == DiagramFrame::Shown::Unchanged ? kept : shown(how);
        QCOMPARE(now, frame.drawnAnew(next));
        QVERIFY(frame.drawnAnew(next) != kept); // the two views differ in pixels
    }
};

QTEST_MAIN(TestDiagramFrame)
#include "tst_diagramframe.moc"
