// The window's views of the lesson beyond its plain content, all off until
// asked for: the comparison pictures (prediction, previous motion, challenge
// target), thick curves, values, tangent and areas, the exercises, and pause,
// stepping, slow motion and scrubbing; the car's pointer.
#include "tform1.h"

#include <QLabel>
#include <QPushButton>
#include <cstring>

#include "comparison.h"
#include "controls.h"
#include "diagrampanel.h"
#include "sceneview.h"
#include "paintbox.h"
#include "scenebox.h"

// A view option changed: every picture is drawn again, the lesson stays as it is.
void TForm1::repaintAll()
{
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        PaintDiagramOf(id);
    autoBoxPaint();
    DrawSpeedometer();
    DrawAccelerometer();
}

void TForm1::SetThickLines(bool on)
{
    m_view.thickLines = on;
    repaintAll();
}

void TForm1::SetShowPrevious(bool on)
{
    m_view.previous = on;
    repaintAll();
}

void TForm1::StartPrediction(DiagramSet hidden) { m_lesson->startPrediction(hidden); }

void TForm1::RevealPrediction() { m_lesson->revealPrediction(); }

void TForm1::EndPrediction() { m_lesson->endPrediction(); }

void TForm1::StartChallenge(std::uint32_t seed, TargetKind kind, int difficulty)
{
    m_lesson->startChallenge(seed, kind, difficulty);
}

void TForm1::StartChallengeFromMotion(DiagramId which) { m_lesson->startChallengeFromMotion(which); }

void TForm1::EndChallenge() { m_lesson->endChallenge(); }

void TForm1::SetShowValues(bool on)
{
    m_view.values = on;
    m_scene->forgetScene();
    autoBoxPaint();
}

void TForm1::SetShowCalculus(bool on)
{
    m_view.calculus = on;
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        PaintDiagramOf(id);
}

// ---------------------------------------------------------------------------
// Pause, stepping, slow motion and scrubbing

void TForm1::PauseOrResume()
{
    if (m_lesson->playOrPause())
        ButtonPlay->click();
}

void TForm1::EndRun() { m_lesson->endRun(); }

void TForm1::StepBy(int samples) { m_lesson->step(samples); }

void TForm1::StepTime(double seconds) { m_lesson->stepTime(seconds); }

void TForm1::SetSpeed(double factor) { m_lesson->setSpeed(factor); }

void TForm1::TimeStripMouse(int column) { m_lesson->showSample(column); }

// ---------------------------------------------------------------------------
// A stretch of time: its band, secant, fit and figures over the diagrams

void TForm1::SetSelectMode(bool on) { m_selectMode = on; }

void TForm1::ExtendStretch(int samples) { m_lesson->extendStretchBy(samples); }

void TForm1::SetStretch(Stretch stretch, DiagramId id) { m_lesson->setStretch(stretch, id); }

void TForm1::ClearStretch()
{
    m_stretchDrag = false;
    m_lesson->clearStretch();
}

void TForm1::ToggleStretchFit(FitKind kind) { m_lesson->toggleStretchFit(kind); }

void TForm1::EscapePressed()
{
    if (m_lesson->stretchSelection().active() && !m_lesson->run().isRunning())
        ClearStretch();
    else
        EndRun();
}

void TForm1::ShowSampleAt(int sample) { m_lesson->showSample(sample); }

bool TForm1::carAt(int x, int y) const { return m_scene->carAt(m_lesson->motion().liveS, x, y); }

void TForm1::sceneHover(int x, int y)
{
    if (m_lesson->input().carGrabbed)
        autoBox->setCursor(Qt::ClosedHandCursor);
    else if (carAt(x, y))
        autoBox->setCursor(Qt::OpenHandCursor);
    else
        autoBox->unsetCursor();
}

bool TForm1::inTimeStrip(QPoint p) const
{
    const QLabel *first = m_timeLabels[0];
    if (p.y() >= first->y() && p.y() < first->y() + first->height() && p.x() >= Panels->x() - 10
        && p.x() < Panels->x() + Panels->width() + 10)
        return true;
    // The cursor where it shows above the s diagram, a few pixels either side.
    return timeCursorShown() && p.y() >= Zeitlinie->y() && p.y() < Panels->y() && qAbs(p.x() - timeCursorX()) <= 3;
}

TForm1::ShownMoments TForm1::shownMoments() const
{
    ShownMoments m;
    if (timeCursorShown())
        m.cursor = timeCursorX() - (Panels->x() + sbox->x());
    m.values = m_view.values ? m_scene->shownValues() : -1;
    for (const auto &panel : m_panels) {
        if (!panel->box()->isVisibleTo(this))
            continue;
        m.marker[panel->id()] = panel->shownMarker();
        m.calculus[panel->id()] = panel->shownCalculus();
    }
    return m;
}
