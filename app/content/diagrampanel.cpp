// A diagram's panel: the controls of one row of the table and what its box shows.
#include "diagrampanel.h"

#include "comparison.h"
#include "controls.h"
#include "gaugebar.h"
#include "overlays.h"
#include "paintbox.h"
#include "stretchoverlay.h"
#include "worldlabels.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cstring>

namespace {

// The object names of each diagram's controls, in the order of DiagramId.
// The title's caption with speeds in km/h, where the diagram's unit is a speed.
struct PanelNames {
    // Besides being keys for Find, top, bottom and title name the layout rows that showScale
    // reads.
    const char *panel, *box, *frame, *catchArea, *startBar, *gauge, *top, *bottom, *title;
    const char *titleInKilometresPerHour;
};
// Indexed by DiagramId, so the rows must keep that order. The names must match the keys of the
// controls letter for letter, capitals included. A null caption means the title has no km/h form.
constexpr PanelNames Names[DiagramCount] = {
    {"Panels", "sbox", "ShapeRs", "Shapes", "ScrollBars0", "ScrollBarS", "Labelsmax", "Labelsmin", "Label1", nullptr},
    {"Panelv", "vbox", "ShapeRv", "Shapev", "ScrollBarv0", "ScrollbarV", "Labelvmax", "Labelvmin", "Label2",
     QT_TRANSLATE_NOOP("Layout", "Geschwindigkeit v in km/h")},
    {"Panela", "abox", "ShapeRa", "Shapea", "ScrollBara0", "ScrollbarA", "Labelamax", "Labelamin", "Label11", nullptr},
};

// The scale labels reach left as far as the start-value bars leave room.
constexpr int ScaleLabelLeftLimit = 27;

// The cast is unchecked: T must be the control's real class. A name the hash lacks gives null.
template <typename T> T *Find(const QHash<QString, QWidget *> &controls, const char *name)
{
    return static_cast<T *>(controls.value(QString::fromLatin1(name)));
}

} // namespace

// The controls are looked up once and only their pointers kept, so they must exist before the
// panel is made and outlive its use of them.
DiagramPanel::DiagramPanel(DiagramId id, const QHash<QString, QWidget *> &controls,
                           const StretchSelection *stretch)
    : m_rule(&RuleOf(id)),
      m_panel(Find<QWidget>(controls, Names[id].panel)),
      m_box(Find<PaintBox>(controls, Names[id].box)),
      m_frame(Find<ShapeControl>(controls, Names[id].frame)),
      m_catchArea(Find<ShapeControl>(controls, Names[id].catchArea)),
      m_startBar(Find<StartBar>(controls, Names[id].startBar)),
      m_gauge(Find<GaugeBar>(controls, Names[id].gauge)),
      m_top(Find<QLabel>(controls, Names[id].top)),
      m_bottom(Find<QLabel>(controls, Names[id].bottom)),
      m_title(Find<QLabel>(controls, Names[id].title)),
      m_pictures(id),
      m_stretch(stretch)
{
}

void DiagramPanel::showScale(float scale, SpeedUnit unit)
{
    const PanelNames &names = Names[id()];
    // A speed scale of 10 told in km/h becomes 10 * 3.6 = 36, shown as "+36" and "-36".
    const QString value = LabelNumber(double(scale) * SpeedFactorOf(m_rule->unit, unit));
    ShowScaleText(m_top, QStringLiteral("+") + value, LayoutRow(names.top), ScaleLabelLeftLimit);
    ShowScaleText(m_bottom, QStringLiteral("-") + value, LayoutRow(names.bottom), ScaleLabelLeftLimit);
    // True only where the chosen unit changes this diagram's unit text.
    const bool kilometres = SpeedUnitText(m_rule->unit, unit) != QString::fromUtf8(m_rule->unit);
    if (kilometres && names.titleInKilometresPerHour) {
        m_title->setText(QCoreApplication::translate("Layout", names.titleInKilometresPerHour));
        // Measured after the new text is set; the label only grows, so the caption is not cut off.
        m_title->resize(m_title->size().expandedTo(m_title->sizeHint()));
    } else if (m_title->text() != LayoutRow(names.title).caption) {
        // Reached only when the title differs from its layout caption, as after a return from
        // km/h.
        ShowLayoutRow(m_title, LayoutRow(names.title));
    }
}

// Gathers what one picture depends on, for paint and drawnAnew alike. The view points to the
// lesson's motion and its callbacks refer to the lesson, so it must not outlive either.
DiagramView DiagramPanel::viewOf(const Lesson &lesson, const ViewOptions &options, qreal ratio) const
{
    const DiagramRule &rule = *m_rule;
    const MotionRecord &m = lesson.motion();
    DiagramView view;
    view.motion = &m;
    view.ratio = ratio;
    view.thick = options.thickLines;
    if (const std::optional<int> moment = lesson.moment()) {
        // The marker keeps its own sample t even where its value comes from an earlier one: with a
        // lag of 1, t = 5 reads sample 4, and t = 0 gives max(-1, 0) = 0.
        const int t = *moment;
        view.marker.show = true;
        view.marker.t = t;
        // The v marker lags one sample; at the first sample it shows sample 0.
        view.marker.value = (m.*rule.curve)[std::clamp(std::max(t - rule.markerLag, 0), 0, SampleCount - 1)];
    }
    view.calculus = options.calculus;
    view.speedUnit = lesson.document().world().speedUnit;
    const Prediction &prediction = lesson.prediction();
    const Challenge &challenge = lesson.challenge();
    // Says that the diagram belongs to the prediction, not that its curve is covered;
    // paintComparison asks revealed() for that.
    const bool hidden = prediction.active() && prediction.hidden().has(rule.id);
    // An earlier curve with the same bytes is left out, as it would lie exactly on the present
    // one.
    const bool previous = options.previous
                          && std::memcmp((lesson.document().previous().*rule.kept).data(), (m.*rule.curve).data(),
                                         sizeof(Curve)) != 0;
    const bool target = challenge.active() && challenge.diagram() == rule.id;
    if (m_stretch && m_stretch->active()) {
        const Stretch stretch = *m_stretch->stretch();
        // The stretch shows on every diagram, its fit only on the one it was made for.
        const std::optional<FitKind> fit =
            m_stretch->fitDiagram() == rule.id ? m_stretch->fit() : std::optional<FitKind>();
        const SpeedUnit unit = view.speedUnit;
        // Stretch, fit and unit are copied because these locals are gone when the frame calls
        // this; motion and rule are referred to and must still be there.
        view.stretch = [&m, &rule, stretch, fit, unit](QImage &picture) {
            PaintStretchOver(picture, m, rule, stretch, fit, unit);
        };
    }
    if (hidden || previous || target)
        view.comparison = [this, &lesson, hidden, previous, target](QImage &picture) {
            paintComparison(lesson, hidden, previous, target, picture);
        };
    return view;
}

// Layers go on in order: prediction, earlier curve, target, so a later one lies over those before
// it.
void DiagramPanel::paintComparison(const Lesson &lesson, bool hidden, bool previous, bool target,
                                   QImage &picture) const
{
    const DiagramRule &rule = *m_rule;
    const MotionRecord &m = lesson.motion();
    const Prediction &prediction = lesson.prediction();
    if (hidden) {
        if (!prediction.revealed()) {
            PaintGridOnlyFor(picture, m.totalTime); // the real curve stays hidden until "Aufdecken"
            PaintPredictionHint(picture); // "Vorhersage hier zeichnen"
            PaintPredictionCurve(picture, prediction.predicted(rule.id), m.*rule.scale, false);
            // Leaves out the earlier curve and the target too, even when their flags are set.
            return;
        }
        PaintPredictionCurve(picture, prediction.predicted(rule.id), m.*rule.scale, true);
        // A speed's deviation and level in the unit speeds are told in.
        const SpeedUnit speedUnit = lesson.document().world().speedUnit;
        // Prediction results are converted only for the label: with a factor of 3.6, an rms of 0.5
        // m/s reads 1.8 km/h. The curves above stay in the motion's own scale.
        const double factor = SpeedFactorOf(rule.unit, speedUnit);
        const QString unit = SpeedUnitText(rule.unit, speedUnit);
        if (auto result = prediction.result(rule.id)) {
            // Without findings a default set is used, so the result still gets its label.
            MatchFindings findings = prediction.findings(rule.id).value_or(MatchFindings{});
            result->rms *= factor;
            findings.offset *= factor;
            PaintResultLabel(picture, ResultText(*result, unit), FindingsTexts(findings, unit));
        }
    }
    if (previous)
        PaintGhostCurve(picture, lesson.document().previous().*rule.kept, m.*rule.scale);
    const Challenge &challenge = lesson.challenge();
    if (target) {
        PaintTargetCurve(picture, challenge.target(), m.*rule.scale);
        // Until a first score exists the label shows the challenge's title alone.
        const auto last = challenge.lastScore();
        const auto findings = challenge.lastFindings();
        PaintResultLabel(picture,
                         last ? challenge.title() + QStringLiteral(" · ")
                                    + ScoreText(*last, challenge.bestScore(), challenge.unit())
                              : challenge.title(),
                         findings ? FindingsTexts(*findings, challenge.unit()) : QStringList());
    }
}

// Builds the view, lets the kept frame decide how much to draw, then tells the box what to repaint
// according to the answer.
void DiagramPanel::paint(const Lesson &lesson, const ViewOptions &options, qreal ratio,
                         const std::function<bool(const DiagramInputs &, QImage &)> &takeEarly)
{
    const DiagramView view = viewOf(lesson, options, ratio);
    QRegion changed;
    // The box's own picture is handed in to be drawn on; changed matters only for Drawn.
    switch (m_pictures.render(view, m_box->picture(), changed, takeEarly)) {
    case DiagramFrame::Shown::Picture:
        m_box->showImage(m_pictures.picture()); // shared: showing the curve costs no copy
        break;
    case DiagramFrame::Shown::Unchanged:
        // The box shows this very picture already; only a rubber band drawn over it goes.
        if (m_box->hasBand())
            m_box->shown();
        break;
    case DiagramFrame::Shown::Drawn:
        // The new pixels are already in the box's picture, so only the changed region needs
        // repainting.
        m_box->shown(changed);
        break;
    }
}

// as_const picks the box's const picture(), which this const method would not get through the
// plain pointer.
const QImage &DiagramPanel::shownPicture() const { return std::as_const(*m_box).picture(); }

// Uses the same viewOf as paint, so with the same state a difference from shownPicture comes from
// what the frame kept.
QImage DiagramPanel::drawnAnew(const Lesson &lesson, const ViewOptions &options, qreal ratio) const
{
    return m_pictures.drawnAnew(viewOf(lesson, options, ratio));
}

// Sample 0 is a valid answer, hence -1 for no marker or before the first picture.
int DiagramPanel::shownMarker() const
{
    return m_pictures.everShown() && m_pictures.shownMarker().show ? m_pictures.shownMarker().t : -1;
}

// The tangent or area stands at the marker's sample, so that is where its position is read.
int DiagramPanel::shownCalculus() const
{
    return m_pictures.everShown() && m_pictures.shownCalculus() ? m_pictures.shownMarker().t : -1;
}
