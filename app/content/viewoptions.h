// The view's options beyond its plain content, all off at start: what the
// window shows over the lesson without changing it.
#pragma once

struct ViewOptions {
    bool values = false;     // t, s, v, a at the current sample in the scene
    bool calculus = false;   // the tangent to s, the areas under v and a
    bool previous = false;   // the curves before the latest edit, thin and grey
    bool thickLines = false; // the red curves 3 px wide, for the back of a classroom

    bool operator==(const ViewOptions &o) const
    {
        return values == o.values && calculus == o.calculus && previous == o.previous && thickLines == o.thickLines;
    }
    bool operator!=(const ViewOptions &o) const { return !(*this == o); }
};
