// A Lorvento document: the motion as "Speichern" keeps it, JSON through Qt's
// JSON classes, versioned. It holds the three curves bit for bit, the
// duration, the scales and the speed unit; later features add their parts.
// The format is described in docs/document-format.md.
//
// Pure bytes in and out: the files room writes them atomically (QSaveFile)
// and reads them from disk.
#pragma once

#include "formula.h"
#include "motionrecord.h"
#include "motionworld.h"
#include "phases.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How the motion was told, when it still is exactly that: the phases of
// "Bewegung aus Abschnitten" or a formula. At most one of the two.
struct MotionOrigin {
    std::optional<PhasePlan> plan;
    std::optional<FormulaSource> formula;

    bool empty() const { return !plan && !formula; }
    bool operator==(const MotionOrigin &o) const { return plan == o.plan && formula == o.formula; }
    bool operator!=(const MotionOrigin &o) const { return !(*this == o); }
};

// What a document holds.
struct LorventoDocument {
    Curve s{};
    Curve v{};
    Curve a{};
    MotionWorld world{};
    MotionOrigin origin{}; // optional members "phases" or "formula"
};

// The version this program writes and the newest it reads.
constexpr int LorventoDocumentVersion = 1;

enum class DocumentKind {
    NotADocument, // does not begin with '{' (after a byte order mark and white space): try the motion table
    Document,     // read whole
    Error,        // JSON, or meant to be a document, but broken or foreign; message says so
};

struct DocumentResult {
    DocumentKind kind = DocumentKind::NotADocument;
    LorventoDocument document{};
    QString message; // one German sentence when kind is Error, else empty
};

// UTF-8 JSON, indented, the keys in a fixed order. The world must be valid(),
// a plan PlanValid(), and a formula one EvaluateFormula reads.
QByteArray WriteLorventoDocument(const LorventoDocument &document);

// Reads a document whole or not at all: anything missing, of the wrong type,
// outside the values it may have (a duration not of Durations, a scale not of
// ScaleSeries), a curve not of exactly 750 floats, an unknown format or a
// newer version gives Error with the one message, and no part of it.
// Members the reader does not know are passed over. Phases or a formula that
// are there but broken (a phase not of the kinds, a duration not above 0, a
// number beyond the plan's limits, a formula with a mistake, both at once)
// refuse the whole document with a message of their own.
DocumentResult ReadLorventoDocument(const QByteArray &bytes);
