// Datei → Beispiele: classic motions told in phases, and one real measurement,
// each with the duration and tracks it needs and a one-line task shown with
// it. An example told in phases opens as a motion with its phases (Bewegung
// aus Abschnitten opens them again); the measurement opens as the smooth
// motion through its measured moments (pointmotion.h).
#pragma once

#include "motionworld.h"
#include "phases.h"
#include "pointmotion.h"

#include <QString>

#include <vector>

struct Example {
    const char *name; // its menu entry, German ("Freier Fall aus 20 m")
    const char *task; // the line shown with it
    PhasePlan plan;   // empty for a measurement
    MotionWorld world;
    std::vector<TimedPosition> measured{}; // the moments measured; none for a plan
};

// The motion an example opens with.
Curves ExampleMotion(const Example &example);

// The shelf, in the order of the menu.
const std::vector<Example> &Examples();
// The translated texts.
QString ExampleName(const Example &example);
QString ExampleTask(const Example &example);
