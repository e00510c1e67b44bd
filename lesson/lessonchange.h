// What one command or tick of the lesson changed, for the view to show. The
// lesson collects it while a command runs (commands called from inside one
// add to the same change) and hands it once, at the end of the outermost
// command, to its one listener. The view shows what is named here and asks
// the lesson's const getters for the rest.
#pragma once

#include "diagramtable.h"
#include "matchscore.h"

#include <array>
#include <optional>

struct LessonChange {
    DiagramSet curves;  // a curve or a scale changed: these diagrams are painted anew
    DiagramSet markers; // the run's marker moved or went (every diagram, with each new sample)
    DiagramSet layers;  // a prediction, a challenge's target or its score changed here
    bool previousCurves = false; // the curves before the latest change, which a view may show
    bool liveValues = false; // the car and the dials
    bool runMode = false;    // idle, playing, paused or recording: the run buttons
    bool moment = false;     // the sample the cursor, the values, the tangent and the areas show
    bool speed = false;      // slow motion, or a faster one
    // The duration, a scale or the speed unit changed (undo and files too):
    // the time labels and grid, the ruler, the dials and the speed choice follow.
    bool world = false;
    bool runEnded = false;   // a run reached its last sample
    // A recording ended with v or a too ragged to read, and was not smoothed:
    // "Kurven glätten" would make them readable.
    bool raggedRecording = false;
    bool startBarFocus = false; // the focus goes back to the s start-value bar (the end of a run, Reset)
    bool stretch = false;       // the selected stretch of time or its fit: every diagram shows it at once
    // The curves came from elsewhere (undo, redo, a file, a new task): the
    // start-value bars stand at the new start values without shifting anything.
    bool reloaded = false;
    // Show everything marked now: a tick, or a command that shows its result at
    // once. Without it, what is marked shows with the next tick.
    bool frame = false;
    std::array<std::optional<int>, DiagramCount> gauges; // gauge bars to move
    std::optional<MatchScore> score; // a finished attempt at a challenge, scored

    DiagramSet repaint() const { return curves | markers | layers; }
    bool empty() const
    {
        return repaint().empty() && !previousCurves && !liveValues && !runMode && !moment && !speed && !world && !runEnded && !raggedRecording && !startBarFocus && !stretch && !reloaded && !frame
               && !gauges[0] && !gauges[1] && !gauges[2] && !score;
    }
};
