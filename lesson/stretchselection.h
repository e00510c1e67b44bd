// The stretch of time the user has selected in a diagram, and the fit chosen
// over it: state of the lesson's view of the motion, changed by commands only.
// Window-free (plain C++ over motion/stretchanalysis.h); nothing here changes
// a curve or a run.
//
// A selection grows from an anchor: begin() puts it on one sample, extend()
// moves its other end, finish() ends the drag and drops a stretch that never
// grew (a click without a drag clears it). Each command that changes
// something tells the one listener what it changed, once.
#pragma once

#include "stretchanalysis.h"

#include <functional>
#include <optional>

class StretchSelection {
public:
    // What one command changed.
    struct Change {
        bool stretch = false; // the stretch came, went or moved
        bool fit = false;     // the fit was chosen, changed its diagram or went
        bool empty() const { return !stretch && !fit; }
    };
    using Listener = std::function<void(const Change &)>;
    void setListener(Listener listener) { m_listener = std::move(listener); }

    // --- what is selected ------------------------------------------------------
    // The stretch shown, if any (during a drag: the one grown so far).
    const std::optional<Stretch> &stretch() const { return m_stretch; }
    bool active() const { return m_stretch.has_value(); }
    // A drag is growing the stretch.
    bool dragging() const { return m_dragging; }
    // The diagram the stretch was made in (s until one is made).
    DiagramId diagram() const { return m_diagram; }
    // The fit shown over the stretch, and of which diagram's curve; none without a stretch.
    const std::optional<FitKind> &fit() const { return m_fit; }
    DiagramId fitDiagram() const { return m_fitDiagram; }

    // --- commands -----------------------------------------------------------
    // A press in diagram id at sample: the stretch is that one sample, and a
    // drag grows it from there. A fit chosen before goes with the old stretch.
    void begin(DiagramId id, int sample);
    // The drag (or a key) moves the free end to sample; the anchor stays.
    void extend(int sample);
    // The drag ends; a stretch of one sample (a click) is cleared.
    void finish();
    // The free end moves by samples; with nothing selected the stretch starts
    // at fromSample (the cursor's sample) in diagram id.
    void extendBy(int samples, int fromSample, DiagramId id = DiagramS);
    // Nothing selected, no fit.
    void clear();
    // Exactly this stretch (normalised), made in diagram id; the fit stays.
    void set(Stretch stretch, DiagramId id = DiagramS);
    // A least-squares fit of diagram id's curve over the stretch; ignored without one.
    void setFit(FitKind kind, DiagramId id);
    void clearFit();

private:
    // One command: compares before and after and tells the listener.
    class Command;
    std::optional<Stretch> m_stretch;
    int m_anchor = 0;
    int m_free = 0;
    bool m_dragging = false;
    DiagramId m_diagram = DiagramS;
    std::optional<FitKind> m_fit;
    DiagramId m_fitDiagram = DiagramS;
    Listener m_listener;
};
