// What a drawing gesture needs of the screen while the pen moves: a diagram
// shown at once (a stroke that must not wait for the next tick, or the
// picture under a rubber band), and the rubber band of a line drawn over it
// until the next repaint. The window's diagram panels implement it.
#pragma once

#include "diagramtable.h"

class DrawingSurface {
public:
    virtual void paintNow(DiagramId id) = 0;
    virtual void drawRubberBand(DiagramId id, int fromX, int fromY, int x, int y) = 0;

protected:
    ~DrawingSurface() = default;
};
