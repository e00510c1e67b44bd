// Datei → Beispiele: classic motions told in phases, each with the duration
// and tracks it needs and a one-line task shown with it. An example opens as a
// motion with its phases (Bewegung aus Abschnitten opens them again).
#pragma once

#include "motionworld.h"
#include "phases.h"

#include <QString>

#include <vector>

struct Example {
    const char *name; // its menu entry, German ("Freier Fall aus 20 m")
    const char *task; // the line shown with it
    PhasePlan plan;
    MotionWorld world;
};

// The shelf, in the order of the menu.
const std::vector<Example> &Examples();
// The translated texts.
QString ExampleName(const Example &example);
QString ExampleTask(const Example &example);
