// The lesson's commands on the selected stretch of time. See lesson.h.
#include "lesson.h"
#include "lessoncommand.h"

void Lesson::beginStretch(DiagramId id, int sample)
{
    Command command(*this);
    m_stretch.begin(id, sample);
}

void Lesson::extendStretch(int sample)
{
    Command command(*this);
    m_stretch.extend(sample);
}

void Lesson::finishStretch()
{
    Command command(*this);
    m_stretch.finish();
}

void Lesson::extendStretchBy(int samples)
{
    Command command(*this);
    const std::optional<int> shown = moment();
    // Passes the sample of the moment shown, or 0 when there is none.
    m_stretch.extendBy(samples, shown ? *shown : 0, m_stretch.diagram());
}

void Lesson::setStretch(Stretch stretch, DiagramId id)
{
    Command command(*this);
    m_stretch.set(stretch, id);
}

void Lesson::clearStretch()
{
    Command command(*this);
    m_stretch.clear();
}

// The same kind switches the fit off only if it belongs to the stretch's present diagram. With a
// fit on v and the stretch now on s, the first call puts the fit on s and a second one clears it.
void Lesson::toggleStretchFit(FitKind kind)
{
    Command command(*this);
    if (m_stretch.fit() == kind && m_stretch.fitDiagram() == m_stretch.diagram())
        m_stretch.clearFit();
    else
        m_stretch.setFit(kind, m_stretch.diagram());
}
