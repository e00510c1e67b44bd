// "Predict, compare and match": before a motion is shown, some of its diagrams
// are hidden and the pupils draw there what they expect; then the real curves
// come back beside their predictions, each with a score.
//
// Each hidden diagram draws into a document of its own, so that a predicted a
// does not re-derive a predicted v: every prediction is the pupil's own guess.
// These documents have no step listener, so nothing drawn here enters the undo
// history. While a prediction goes on the real document is locked, so the
// motion being predicted cannot change under it.
//
// The lesson's part: after start() it points the gesture of every hidden
// diagram at targetFor(id) (DrawingGesture::setTarget); after end() it points
// the gestures back at the real document. The window paints the hidden
// diagrams with their grid and prediction only. Undo, redo and anything else
// that bypasses edit() must wait for end().
#pragma once

#include "diagramtable.h"
#include "matchfindings.h"
#include "matchscore.h"
#include "motiondocument.h"

#include <array>
#include <functional>
#include <optional>

// The score of one prediction against the real curve: the one score of
// matchscore.h, not one of our own.
using PredictionResult = MatchScore;

class Prediction {
public:
    explicit Prediction(MotionDocument &real);
    Prediction(const Prediction &) = delete;
    Prediction &operator=(const Prediction &) = delete;

    // Hides the diagrams of `hidden`; their predictions start at zero. A
    // prediction going on is dropped first. The caller ends any run and any
    // gesture before, since the locked document takes no more edits.
    void start(DiagramSet hidden);
    // The document a hidden diagram's gesture draws into while active; null
    // for a shown diagram and when no prediction goes on. After reveal() it
    // is locked: the predictions are what was scored.
    MotionDocument *targetFor(DiagramId id);
    // Whether the pupil drew in the hidden diagram: its curve is not all zero,
    // or an edit went there (a zero line over zero is a prediction, too).
    bool drawn(DiagramId id) const;
    // The prediction documents take the real document's duration and scales,
    // so that a row means the same value in both and a drawing derives with
    // the same time step. start() does it; call it again when
    // the scale changes while predicting.
    void followScales();
    // Hears of every change of a prediction that shows: the diagram it is drawn in.
    void setChangeListener(std::function<void(DiagramSet)> listener) { m_changed = std::move(listener); }

    // The real curves show again beside the predictions, and each hidden
    // diagram gets its score and its findings, against the real curve at the
    // real scale.
    void reveal();
    // Removes the predictions and unlocks the real document.
    void end();

    bool active() const { return m_active; }
    bool revealed() const { return m_revealed; }
    DiagramSet hidden() const { return m_hidden; }
    // The curve predicted in the diagram (all zero where none was drawn).
    const Curve &predicted(DiagramId id) const;
    // The score of a hidden diagram, once revealed.
    std::optional<PredictionResult> result(DiagramId id) const { return m_results[id]; }
    // What the prediction of a hidden diagram got wrong, in findings to be
    // told in words beside the score; once revealed.
    std::optional<MatchFindings> findings(DiagramId id) const { return m_findings[id]; }

private:
    void listen();

    MotionDocument &m_real;
    std::function<void(DiagramSet)> m_changed;
    bool m_followingScales = false;
    std::array<MotionDocument, DiagramCount> m_predictions;
    std::array<bool, DiagramCount> m_edited{};
    std::array<std::optional<PredictionResult>, DiagramCount> m_results;
    std::array<std::optional<MatchFindings>, DiagramCount> m_findings;
    DiagramSet m_hidden;
    bool m_active = false;
    bool m_revealed = false;
};
