// Fuzzes the two text-table readers with arbitrary bytes. Beyond what the
// sanitizers catch, it aborts when a result breaks what the readers promise:
// a saved motion holds only finite samples and is written and read back to
// the same bits; a measured table has at least two strictly increasing finite
// times, one value or gap per row in every column, and a column that holds a
// value; a column's own time column stands before it; its proposal names
// such a column (never a time) with a usable factor, a stretch within the
// recording and a duration of the program, and its resampled and imported
// curves are finite, with every choice of the import's options; every
// refusal says why.
#include "measuredcolumn.h"
#include "measuredtable.h"
#include "motionfile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

using measuredtable::HoldsValue;

bool AllFinite(const Curve &c)
{
    for (const float f : c) {
        if (!std::isfinite(f))
            return false;
    }
    return true;
}

void CheckMotion(const QByteArray &bytes)
{
    const MotionFileResult read = ReadMotionCsv(bytes);
    switch (read.kind) {
    case MotionFileKind::NotAMotion:
        Require(read.message.isEmpty());
        return;
    case MotionFileKind::Error:
        Require(!read.message.isEmpty());
        return;
    case MotionFileKind::Motion:
        break;
    }
    Require(read.message.isEmpty());
    Require(AllFinite(read.s) && AllFinite(read.v) && AllFinite(read.a));
    const QByteArray written = WriteMotionCsv(read.s, read.v, read.a, 10.0f / SampleCount);
    const MotionFileResult again = ReadMotionCsv(written);
    Require(again.kind == MotionFileKind::Motion);
    Require(std::memcmp(again.s.data(), read.s.data(), sizeof(Curve)) == 0);
    Require(std::memcmp(again.v.data(), read.v.data(), sizeof(Curve)) == 0);
    Require(std::memcmp(again.a.data(), read.a.data(), sizeof(Curve)) == 0);
    const TableResult table = ReadMeasuredTable(written);
    Require(table.ok && table.table.time.values.size() == std::size_t(SampleCount) && table.table.columns.size() == 3);
}

void CheckTable(const QByteArray &bytes)
{
    const TableResult result = ReadMeasuredTable(bytes);
    if (!result.ok) {
        Require(!result.message.isEmpty());
        Require(result.table.columns.empty() && result.table.time.values.empty());
        return;
    }
    const MeasuredTable &t = result.table;
    Require(result.message.isEmpty());
    Require(t.separator == ',' || t.separator == ';' || t.separator == '\t' || t.separator == ' ');
    Require(t.decimal == '.' || (t.decimal == ',' && t.separator != ','));
    const std::vector<double> &time = t.time.values;
    Require(time.size() >= 2 && time.size() <= std::size_t(MaxTableRows));
    for (std::size_t r = 0; r < time.size(); ++r)
        Require(std::isfinite(time[r]) && (r == 0 || time[r] > time[r - 1]));
    Require(!t.columns.empty() && t.columns.size() < std::size_t(MaxTableColumns));
    bool anyValue = false;
    for (const MeasuredColumn &c : t.columns) {
        Require(c.values.size() == time.size());
        for (const double v : c.values) {
            Require(std::isnan(v) || std::isfinite(v));
            anyValue = anyValue || std::isfinite(v);
        }
        for (const DiagramId q : {DiagramS, DiagramV, DiagramA}) {
            const double f = UnitFactor(c.unit, q);
            Require(std::isfinite(f) && f > 0.0);
        }
    }
    Require(anyValue);

    const ColumnProposal p = ProposeColumn(t);
    Require(p.column >= 0 && std::size_t(p.column) < t.columns.size());
    Require(std::isfinite(p.factor) && p.factor > 0.0);
    const std::vector<double> &values = t.columns[std::size_t(p.column)].values;
    bool proposedHolds = false;
    for (const double v : values)
        proposedHolds = proposedHolds || std::isfinite(v);
    Require(proposedHolds);
    Require(AllFinite(ResampleColumn(time, values, time.front(), p.factor)));

    ImportChoice choice = ProposeImport(t);
    Require(choice.column >= 0 && std::size_t(choice.column) < t.columns.size());
    Require(!t.columns[std::size_t(choice.column)].isTime);
    Require(IsDuration(choice.duration));
    Require(std::isfinite(choice.start) && std::isfinite(choice.gravity));
    const std::vector<double> &own = TimeOf(t, choice.column);
    const MeasuredStretch stretch = MovingStretch(own, t.columns[std::size_t(choice.column)].values);
    Require(stretch.start <= stretch.end);
    // The whole recording where the longest duration holds it, else from where it moves.
    const double span = own.back() - own.front();
    Require(choice.start == (std::isfinite(span) && span <= double(Durations.back()) ? own.front() : stretch.start));
    Require(AllFinite(ImportedCurve(t, choice)));
    for (const DiagramId q : {DiagramS, DiagramV, DiagramA}) {
        choice.quantity = q;
        choice.zeroStart = !choice.zeroStart;
        choice.withoutG = !choice.withoutG;
        choice.after = choice.after == AfterData::Zero ? AfterData::HoldLast : AfterData::Zero;
        choice.timeFactor = q == DiagramV ? 0.001 : 60.0;
        choice.s0 = 1e30;
        Require(AllFinite(ImportedCurve(t, choice)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckMotion(bytes);
    CheckTable(bytes);
    return 0;
}
