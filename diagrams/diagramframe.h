// What one diagram shows, kept from frame to frame without a widget: the
// picture of its grid and curve, painted again only when the curve, the scale,
// the duration (the grid's columns), the ratio or the thickness changed (and then, for a few changed samples,
// only in the columns they reach), with a shaded copy for the areas; and what
// the box's own picture holds over it (marker, tangent, area, comparison
// layers, a selected stretch), so that a run puts back and draws only what moved.
#pragma once

#include "diagrampainter.h"
#include "diagramscaled.h"
#include "diagramtable.h"

#include <QImage>
#include <QRegion>
#include <functional>

// The state a diagram is shown in.
struct DiagramView {
    const MotionRecord *motion = nullptr;
    qreal ratio = 1;
    bool thick = false;
    DiagramMarker marker;   // at the moment shown, if any
    bool calculus = false;  // the tangent (s) or the area (v, a) at the marker
    SpeedUnit speedUnit = SpeedUnit::MetresPerSecond; // how the tangent's slope and a change of speed are told
    // The comparison layers (prediction, earlier curve, target): painted over the
    // whole picture by this, when set.
    std::function<void(QImage &)> comparison;
    // A selected stretch of time (band, secant, fit, figures): painted over
    // everything else by this, when set; like the comparison layers it goes
    // only with the whole picture.
    std::function<void(QImage &)> stretch;
};

class DiagramFrame {
public:
    explicit DiagramFrame(DiagramId id) : m_rule(&RuleOf(id)) {}

    // How the box must show the frame.
    enum class Shown {
        Picture,   // the plain picture(), shared
        Unchanged, // the box shows this very frame already (a rubber band over it goes)
        Drawn,     // drawn into the box's own picture, in the returned region
    };
    // Brings `boxPicture` (the box's own storage) to show `view`. takeEarly may
    // hand over a first picture painted ahead; it is asked once.
    Shown render(const DiagramView &view, QImage &boxPicture, QRegion &changed,
                 const std::function<bool(const DiagramInputs &, QImage &)> &takeEarly = {});

    // The plain picture: grid and curve.
    const QImage &picture() const { return m_picture; }
    // The same frame drawn from nothing, into an image of its own.
    QImage drawnAnew(const DiagramView &view) const;
    // Every picture is painted anew next time (a new ratio).
    void forget() { m_picture = QImage(); }

    // What the box shows now: the marker it was drawn with, and whether the tangent or area is on it.
    const DiagramMarker &shownMarker() const { return m_shown.marker; }
    bool shownCalculus() const { return m_shown.calculus; }
    bool everShown() const { return m_shown.generation >= 0; }

private:
    QRegion paintOverlays(const DiagramView &view, QImage &picture, bool fromShaded, int t) const;

    const DiagramRule *m_rule;
    QImage m_picture;
    DiagramInputs m_inputs; // what the picture was painted from
    int m_generation = 0;   // counts the pictures painted
    // The picture with every area strip shaded, for a run with the areas shown:
    // a step only swaps the columns it passes (of picture m_tintedGeneration; -1: none yet).
    QImage m_tinted;
    int m_tintedGeneration = -1;
    // A picture changed from the one before it in these columns only (a
    // recording's few new samples), not painted whole; empty: painted whole.
    QRect m_repainted;
    // What the box shows: the picture of this generation with something drawn
    // over it only inside `drawn`; -1: an older picture.
    struct {
        int generation = -1;
        QRegion drawn;
        DiagramMarker marker;
        bool calculus = false;
        int shadedUpTo = 0; // the area strips 0 .. shadedUpTo - 1 are shaded
        bool comparison = false; // drawn over all of it: it goes only with the whole picture
    } m_shown;
};
