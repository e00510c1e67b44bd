// The hidden sample import: loads the position and velocity curves from a
// sample file (see sampleparse.h for the layout). A failed import changes no
// sample and says, in German, which file failed and why.
#pragma once

#include "sampleparse.h"

#include <QString>

struct ImportResult {
    bool ok;
    QString message; // one German sentence naming the file and the cause; empty when ok
};

// Opens the file read-only and reads its first 3058 bytes. Only when all of
// them arrive are sCurve[0..749] and vCurve[0..749] replaced, both at once;
// otherwise (no such file, no permission, a directory, fewer than 3058 bytes,
// a read error) nothing changes. The acceleration curve is never touched and
// nothing is derived: the two curves come from the file independently.
ImportResult ImportSamples(const QString &path, Curve &sCurve, Curve &vCurve);
