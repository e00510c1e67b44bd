// The selected stretch of time and its fit. See stretchselection.h.
#include "stretchselection.h"

#include <algorithm>

// Lets a selection change its fields step by step and reports only the net effect. Each method
// below puts a Command on its stack before touching a field: the constructor copies the old
// stretch and fit, and the destructor compares them with what the method left. The listener
// therefore runs at the method's closing brace, when anchor, free end and drag flag are already
// final.
class StretchSelection::Command {
public:
    explicit Command(StretchSelection &s)
        : m_s(s), m_stretch(s.m_stretch), m_fit(s.m_fit), m_fitDiagram(s.m_fitDiagram)
    {
    }
    ~Command()
    {
        // A fit without a stretch is no fit.
        if (!m_s.m_stretch)
            m_s.m_fit.reset();
        Change change;
        change.stretch = m_s.m_stretch != m_stretch;
        // A changed diagram counts only if a fit was there before; a first fit already differs in
        // m_fit.
        change.fit = m_s.m_fit != m_fit || (m_fit && m_s.m_fitDiagram != m_fitDiagram);
        if (!change.empty() && m_s.m_listener)
            m_s.m_listener(change);
    }

private:
    StretchSelection &m_s;
    const std::optional<Stretch> m_stretch;
    const std::optional<FitKind> m_fit;
    const DiagramId m_fitDiagram;
};

namespace {

int Clamped(int sample) { return std::clamp(sample, 0, SampleCount - 1); }

} // namespace

void StretchSelection::begin(DiagramId id, int sample)
{
    Command command(*this);
    m_anchor = m_free = Clamped(sample);
    m_diagram = id;
    m_dragging = true;
    m_fit.reset();
    m_stretch = NormalisedStretch(m_anchor, m_free);
}

void StretchSelection::extend(int sample)
{
    if (!m_stretch)
        return;
    Command command(*this);
    m_free = Clamped(sample);
    m_stretch = NormalisedStretch(m_anchor, m_free);
}

void StretchSelection::finish()
{
    // Without a drag nothing is dropped, so a one-sample stretch from set() outlives a stray
    // finish().
    if (!m_dragging)
        return;
    Command command(*this);
    m_dragging = false;
    if (m_stretch && m_stretch->first == m_stretch->last)
        m_stretch.reset();
}

void StretchSelection::extendBy(int samples, int fromSample, DiagramId id)
{
    Command command(*this);
    if (!m_stretch) {
        m_anchor = m_free = Clamped(fromSample);
        m_diagram = id;
    }
    m_free = Clamped(m_free + samples);
    m_stretch = NormalisedStretch(m_anchor, m_free);
    // With the anchor at 10 and the free end at 12, extendBy(-2) lands on 10 and clears; the next
    // call starts anew at its fromSample.
    if (m_stretch->first == m_stretch->last) // back on the anchor: nothing left
        m_stretch.reset();
}

void StretchSelection::clear()
{
    Command command(*this);
    m_dragging = false;
    // The fit goes too: Command's destructor drops it before comparing.
    m_stretch.reset();
}

void StretchSelection::set(Stretch stretch, DiagramId id)
{
    Command command(*this);
    const Stretch s = NormalisedStretch(stretch.first, stretch.last);
    m_anchor = s.first;
    m_free = s.last;
    m_diagram = id;
    m_dragging = false;
    m_stretch = s;
}

void StretchSelection::setFit(FitKind kind, DiagramId id)
{
    if (!m_stretch)
        return;
    Command command(*this);
    m_fit = kind;
    m_fitDiagram = id;
}

void StretchSelection::clearFit()
{
    Command command(*this);
    m_fit.reset();
}
