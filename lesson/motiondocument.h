// The motion as a document: the one place where the curves change. Every
// change goes through edit(), which runs the change (and the derivation that
// comes with it), reports the diagrams it touched for repainting, and feeds the
// undo history: the edits between beginStep() and endStep() form one step, an
// edit outside a step is a step of its own. A step that leaves the curves bit
// for bit as they were is no step at all.
//
// The history itself lives above this layer; the document hands each finished
// step (its text, the curves and the world before and after) to a listener.
#pragma once

#include "diagramtable.h"
#include "lorventodocument.h"
#include "motionrecord.h"
#include "motionworld.h"
#include "smoothing.h"

#include <QString>
#include <functional>
#include <optional>

struct EditStep {
    QString text;   // what the step did, e.g. "Linie in v"
    Curves before;
    Curves after;
    int mergeKey = 0; // consecutive steps with the same non-zero key may merge into one
    // The duration, scales and speed unit before and after; the same for a
    // step that changed the curves alone.
    MotionWorld worldBefore{};
    MotionWorld worldAfter{};
};

// The merge key of a change that only follows from the step before it (a
// focused start-value bar brought in line with its curve): it joins that step.
constexpr int AmendsLastStep = -1;

class MotionDocument {
public:
    MotionDocument();

    const MotionRecord &motion() const { return m_motion; }
    // The curves as an undo step would keep them.
    Curves curves() const { return CurvesOf(m_motion); }

    // The one edit call: runs change on the record, reports `changes` to the
    // change listener as the diagrams to repaint, and returns them.
    DiagramSet edit(DiagramSet changes, const std::function<void(MotionRecord &, SmoothScratch &)> &change,
                    const QString &text = QString(), int mergeKey = 0);

    // Groups the edits up to endStep() into one step; an open step is closed first.
    void beginStep(const QString &text, int mergeKey = 0);
    void endStep();
    bool stepOpen() const { return m_open; }
    int openMergeKey() const { return m_open ? m_openKey : 0; }

    // Puts the curves back as a step kept them: no new step; an open one is
    // dropped. The first form keeps the world as it is.
    void restore(const Curves &curves);
    void restore(const Curves &curves, const MotionWorld &world);

    // The duration, the scales as saved (before "kleiner skalieren") and the
    // speed unit.
    const MotionWorld &world() const { return m_world; }
    // A new world: the record's totalTime, timeStep and shown scales follow;
    // the curves stay as they are (resampling is the caller's edit). Part of
    // the open step, else a step of its own; reports the diagrams whose
    // scale or time axis changed. False when the world was that already.
    bool setWorld(const MotionWorld &world, const QString &text = QString());
    // "kleiner skalieren": each diagram shows its coarse scale (the rule's,
    // for the saved scale 10; in proportion for others), or the saved one.
    // Not a step: a way of looking at the motion.
    void setCoarse(bool coarse);
    bool coarse() const { return m_coarse; }
    // The scale diagram id shows for a saved scale, coarse or not.
    static float ShownScale(DiagramId id, float savedScale, bool coarse);

    // How the motion was told (the phases of a plan or a formula): what
    // setOrigin was given, while the curves and the duration are still bit for
    // bit those of that moment; empty as soon as they differ (a curve drawn
    // over, recorded, smoothed, shifted, imported, another duration), and
    // again what it was when undo brings those curves back.
    MotionOrigin origin() const;
    // The curves as they are now were told so.
    void setOrigin(const MotionOrigin &origin);

    // A dialog's preview: curves shown that are not the motion's yet. No step,
    // previous() untouched; endPreview puts the motion back bit for bit. Any
    // edit, step, restore or new world ends a preview first.
    void showPreview(const Curves &curves);
    void endPreview();
    bool previewing() const { return m_preview.has_value(); }
    // The motion's own curves, a preview or not.
    Curves ownCurves() const { return m_preview ? *m_preview : curves(); }

    // While locked (a prediction is going on) no edit changes the curves.
    void setLocked(bool locked) { m_locked = locked; }
    bool locked() const { return m_locked; }

    // The curves as they were before the step in progress, or before the last
    // finished step: what the motion looked like before its latest change.
    const Curves &previous() const { return m_open ? m_before : m_previous; }
    // Counts the changes of previous(), so that a view of it can tell one cheaply.
    int previousVersion() const { return m_previousVersion; }
    void setStepListener(std::function<void(const EditStep &)> listener) { m_listener = std::move(listener); }

    // Hears of every change: the diagrams an edit or a restore named, and
    // whether the live values changed.
    void setChangeListener(std::function<void(DiagramSet curves, bool liveValues)> listener)
    {
        m_changed = std::move(listener);
    }

    // What is not a curve: the live values the scene and the dials show, and the scales.
    void setLiveValues(float s, float v, float a);
    void setAccelerationShown(bool shown) { m_accelerationShown = shown; }
    bool accelerationShown() const { return m_accelerationShown; }
    // The diagrams are to be shown anew, though no edit changed them.
    void markChanged(DiagramSet diagrams) { changed(diagrams, false); }
    // A new shown scale, the saved one staying; true when it differs from the
    // one before. (A prediction's documents show the real one's scales.)
    bool setScale(DiagramId id, float scale);

private:
    MotionRecord m_motion;
    MotionWorld m_world;
    MotionWorld m_worldBefore; // at the start of the open step
    bool m_coarse = false;
    SmoothScratch m_scratch;
    bool m_accelerationShown = false;
    bool m_open = false;
    QString m_openText;
    int m_openKey = 0;
    Curves m_before;
    Curves m_previous;
    bool m_locked = false;
    int m_previousVersion = 0;
    std::function<void(const EditStep &)> m_listener;
    std::function<void(DiagramSet, bool)> m_changed;
    MotionOrigin m_origin;
    Curves m_originCurves;
    float m_originDuration = 0.0f;
    std::optional<Curves> m_preview; // the motion's own curves while a preview shows
    void showWorld();
    void setCurves(const Curves &curves);
    void changed(DiagramSet curves, bool liveValues)
    {
        if (m_changed && (!curves.empty() || liveValues))
            m_changed(curves, liveValues);
    }
};
