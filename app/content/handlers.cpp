// The window's handlers: each reads its controls and calls one command of the
// lesson; applyChange() brings the controls in line with what the lesson
// reports. Run modes, diagram mouse and start values, smoothing and import,
// the run clock and commands, live input. Painting is
// framepaint.cpp's.
#include "tform1.h"


#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "controls.h"
#include "diagrampanel.h"
#include "comparison.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "sampleimport.h"
#include "scenebox.h"
#include "sceneview.h"

// ---------------------------------------------------------------------------
// Run modes: the run buttons show the lesson's run

bool TForm1::IsPlaying() const { return m_lesson->run().isPlaying(); }
bool TForm1::IsRecording() const { return m_lesson->run().isRecording(); }
bool TForm1::IsRunning() const { return m_lesson->run().isRunning(); }

void TForm1::StopRun() { m_lesson->stopRun(); }

// ---------------------------------------------------------------------------
// The one place where the controls follow what a command of the lesson changed

void TForm1::applyChange(const LessonChange &c)
{
    m_pending |= c.repaint();
    if (c.previousCurves && m_view.previous)
        m_pending |= DiagramSet::all(); // the earlier curves the diagrams show moved on
    if (c.runMode)
        syncRunButtons();
    setGauges(c.gauges);
    if (c.reloaded) {
        const MotionRecord &m = m_lesson->motion();
        for (const DiagramRule &rule : DiagramRules()) {
            const QSignalBlocker quiet(startBar(rule.id)); // the bar follows the curve, not the other way round
            startBar(rule.id)->setValue(ValueToBarPos((m.*rule.curve)[0], m.*rule.scale));
        }
    }
    if (c.score) {
        const Challenge &challenge = m_lesson->challenge();
        qInfo("%s: %s", qPrintable(challenge.title()),
              qPrintable(ScoreText(*c.score, challenge.bestScore(), challenge.unit())));
    }
    // The cursor moves with the frames; it goes at once when no moment shows.
    const std::optional<int> moment = m_lesson->moment();
    if (c.frame || (c.moment && !moment))
        showTimeCursor(moment ? Panels->x() + sbox->x() + *moment : -1);
    if (c.startBarFocus)
        ScrollBars0->setFocus(Qt::OtherFocusReason);
    if (c.world) {
        // Another duration, scale or speed unit: the labels follow, every
        // diagram is drawn anew (its grid fits the duration even where the
        // curve stayed), and the scene and dials take the world.
        showWorld();
        m_pending |= DiagramSet::all();
        m_scene->setWorld(m_lesson->document().world(), m_lesson->motion());
    }
    if (c.frame || c.world) {
        for (DiagramId id : {DiagramS, DiagramV, DiagramA})
            if (m_pending.has(id))
                PaintDiagramOf(id);
    }
    if (c.frame || c.speed) {
        autoBoxPaint();
        DrawSpeedometer();
        DrawAccelerometer();
    }
    // The end first: the hint on a ragged recording comes with it and stays.
    if (c.runEnded || (c.runMode && m_lesson->run().mode() == RunController::Mode::Idle))
        emit runEnded();
    if (c.raggedRecording)
        emit raggedRecording();
    // A stretch shows at once over every diagram, the menus and the value table follow.
    if (c.stretch) {
        for (DiagramId id : {DiagramS, DiagramV, DiagramA})
            PaintDiagramOf(id);
        emit stretchChanged();
    }
}

void TForm1::paintNow(DiagramId id) { PaintDiagramOf(id); }

void TForm1::drawRubberBand(DiagramId id, int fromX, int fromY, int x, int y)
{
    box(id)->drawLine(fromX, fromY, x, y, qRgb(0, 0, 0));
}

// Qt hands the focus of a widget it disables on to the next one in the tab
// order, where a key press would click "Kurven glätten" or "Reset" during the
// run. The window takes it instead, so keys do nothing until the run ends.
void TForm1::disableRunButton(QPushButton *button)
{
    if (button->hasFocus())
        setFocus(Qt::OtherFocusReason);
    button->setEnabled(false);
}

void TForm1::syncRunButtons()
{
    const RunController &run = m_lesson->run();
    for (auto [button, going] : {std::pair{ButtonRecord, run.isRecording()}, std::pair{ButtonPlay, run.isPlaying()}}) {
        if (!going)
            button->setEnabled(true);
        else if (button->isEnabled())
            disableRunButton(button);
    }
}

// ---------------------------------------------------------------------------
// Diagrams

void TForm1::DiagramMouseDown(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // Shift + left drag (or a plain one in the select mode) selects a stretch;
    // any other press while one is selected only clears it.
    if (button == Qt::LeftButton && ((shift & Qt::ShiftModifier) || m_selectMode)) {
        m_stretchDrag = true;
        m_lesson->beginStretch(id, x);
        return;
    }
    if (m_lesson->stretchSelection().active() && !m_stretchDrag) {
        m_clearingPress = button;
        m_lesson->clearStretch();
        return;
    }
    if (m_stretchDrag || m_clearingPress != Qt::NoButton)
        return; // another button during a selecting or clearing press
    m_lesson->pressDiagram(id, x, y, (button == Qt::RightButton) != ModeButton->isDown());
}

void TForm1::DiagramMouseMove(DiagramId id, Qt::KeyboardModifiers shift, int x, int y)
{
    if (m_stretchDrag) {
        m_lesson->extendStretch(x);
        return;
    }
    if (m_clearingPress != Qt::NoButton)
        return;
    m_lesson->moveGesture(id, shift & Qt::ControlModifier, x, y, *this);
}

void TForm1::DiagramMouseUp(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (m_stretchDrag) {
        if (button == Qt::LeftButton) {
            m_stretchDrag = false;
            m_lesson->extendStretch(x);
            m_lesson->finishStretch();
        }
        return;
    }
    if (m_clearingPress != Qt::NoButton) {
        if (button == m_clearingPress)
            m_clearingPress = Qt::NoButton;
        return;
    }
    m_lesson->releaseGesture(id, shift & Qt::ControlModifier, x, y, *this);
}

void TForm1::StartValueChange(DiagramId id)
{
    StartBar *bar = startBar(id);
    if (!bar->hasFocus())
        return; // the program moved the bar: leave the curve alone
    if (m_barsFollowCurves)
        m_lesson->followStartValue(id, bar->value());
    else
        m_lesson->shiftStartValue(id, bar->value());
}

void TForm1::ScrollBarsEnter() { StopRun(); }

void TForm1::CheckBoxSkalaClick()
{
    const bool coarse = CheckBoxSkala->isChecked();
    m_lesson->setCoarseScale(coarse);
    // The scales the lesson shows now: 25 and 50 for v and a at the saved 10, in proportion at others.
    const MotionRecord &m = m_lesson->motion();
    for (const auto &panel : m_panels)
        panel->showScale(m.*panel->rule().scale, m_lesson->document().world().speedUnit);
    vboxPaint();
    aboxPaint();
}

void TForm1::CheckBoxaClick()
{
    const bool shown = CheckBoxa->isChecked();
    for (QWidget *w : m_accelerationView)
        w->setVisible(shown);
    const int top = (shown ? Shapea->y() : Shapev->y()) + 162;
    for (QLabel *label : m_timeLabels)
        label->move(label->x(), top);
    Zeitlinie->resize(Zeitlinie->width(), top - 120);
    m_cursorLine->resize(m_cursorLine->width(), Zeitlinie->height());
    // Under the diagrams' boxes the cursor never shows: masked out there, its
    // moves do not make the boxes paint their columns again 75 times a second.
    QRegion visible(Zeitlinie->rect());
    QRegion lineVisible(m_cursorLine->rect());
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (box(id)->isVisibleTo(this)) {
            visible -= QRect(0, box(id)->mapTo(this, QPoint(0, 0)).y() - Zeitlinie->y(), Zeitlinie->width(),
                             box(id)->height());
            // The line never shows under the diagrams' panels, which lie above it.
            const QWidget *panel = box(id)->parentWidget();
            lineVisible -= QRect(0, panel->y() - m_cursorLine->y(), m_cursorLine->width(), panel->height());
        }
    Zeitlinie->setMask(visible);
    m_cursorLine->setMask(lineVisible);
    if (!(window()->windowState() & Qt::WindowMaximized))
        setFixedSize(1000, top + 23);
    if (shown && m_pending.has(DiagramA))
        PaintDiagramOf(DiagramA); // what changed while it was hidden
    autoBoxPaint();
}

// ---------------------------------------------------------------------------
// Smoothing and the hidden buttons

void TForm1::ButtonvglaettenClick() { m_lesson->smoothVelocity(); }

void TForm1::ButtonsglaettenClick() { m_lesson->smoothPosition(); }

void TForm1::BitBtn1Click()
{
    StopRun();
    if (openDialog1()->exec() != QDialog::Accepted || openDialog1()->selectedFiles().isEmpty()) {
        m_pending |= DiagramS | DiagramV;
        return;
    }
    ImportSampleFile(openDialog1()->selectedFiles().constFirst());
}

bool TForm1::ImportSampleFile(const QString &path, bool showMessage)
{
    Curve s = m_lesson->motion().sCurve;
    Curve v = m_lesson->motion().vCurve;
    const ImportResult result = ImportSamples(path, s, v);
    if (!result.ok) {
        if (showMessage)
            QMessageBox::critical(this, QStringLiteral("Lorvento"), result.message);
        return false;
    }
    m_lesson->importSamples(s, v);
    return true;
}

void TForm1::BitBtn2Click() { StopRun(); }

// ---------------------------------------------------------------------------
// Run clock and commands

std::array<int, DiagramCount> TForm1::gaugePositions() const
{
    return {ScrollBarS->position(), ScrollbarV->position(), ScrollbarA->position()};
}

void TForm1::setGauges(const std::array<std::optional<int>, DiagramCount> &positions)
{
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (positions[id])
            gauge(id)->setPosition(*positions[id]);
}

// While a run moves the cursor, its line is drawn by the layer above the shape,
// which stays hidden; a still cursor is the shape itself, which takes the mouse.
// Both paint the same pixels at a column.
void TForm1::showTimeCursor(int x)
{
    const int column = x - m_cursorLine->x();
    const bool moving = x >= 0 && IsRunning() && column >= 0 && column < m_cursorLine->width();
    m_cursorLine->setColumn(moving ? column : -1);
    m_cursorLine->setVisible(moving);
    if (x >= 0 && !moving) {
        Zeitlinie->move(x, Zeitlinie->y());
        Zeitlinie->show();
    } else {
        Zeitlinie->hide();
    }
}

bool TForm1::timeCursorShown() const { return Zeitlinie->isVisible() || m_cursorLine->column() >= 0; }

int TForm1::timeCursorX() const
{
    return m_cursorLine->column() >= 0 ? m_cursorLine->x() + m_cursorLine->column() : Zeitlinie->x();
}

bool TForm1::onMovingTimeCursor(QPoint p) const
{
    if (m_cursorLine->column() < 0 || p.x() != timeCursorX()
        || !m_cursorLine->mask().contains(p - m_cursorLine->pos()))
        return false;
    // The line lies under the windowed controls and above the drawn ones before it.
    const QWidget *hit = childAt(p);
    while (hit && hit->parentWidget() != this)
        hit = hit->parentWidget();
    return !hit || children().indexOf(const_cast<QWidget *>(hit)) < children().indexOf(m_cursorLine);
}

void TForm1::TimerTimer() { m_lesson->tick(gaugePositions()); }

void TForm1::ButtonPlayClick() { m_lesson->play(); }

void TForm1::ButtonRecordClick() { m_lesson->record(gaugePositions()); }

void TForm1::ButtonResetClick() { m_lesson->reset(gaugePositions()); }

// ---------------------------------------------------------------------------
// Live input

void TForm1::AutoBoxMouseDown(int x) { m_lesson->pressCar(x, imageAuto->width(), gaugePositions()); }

void TForm1::AutoBoxMouseMove(int x) { m_lesson->dragCar(x); }

void TForm1::AutoBoxMouseUp() { m_lesson->releaseCar(); }

void TForm1::ScrollbarRightMouseDown(GaugeBar *bar) { m_lesson->holdGauge(gaugeId(bar), gaugePositions()); }

void TForm1::ScrollbarRightMouseUp(GaugeBar *bar) { m_lesson->releaseGauge(gaugeId(bar)); }

DiagramId TForm1::gaugeId(const GaugeBar *bar) const
{
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (gauge(id) == bar)
            return id;
    return DiagramS;
}
