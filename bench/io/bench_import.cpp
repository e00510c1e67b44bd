// Reading a measured table of 100 000 rows (a phone's 100 Hz recording of
// 1000 s), as a plain table, below a motion detector's own lines, and zipped
// as phyphox exports it; beside the floor of parsing the same numbers with
// strtod alone. Run with --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for medians.
#include "measuredtable.h"
#include "ziptable.h"

#include <benchmark/benchmark.h>

#include <zip.h>

#include <cmath>
#include <cstdlib>

namespace {

// Rows are 0.01 s apart, so the times run from 0 to 999.99 s.
constexpr int Rows = 100000;

// Builds the number rows shared by both tables, four columns each, so the timings differ by what
// stands above or around the numbers and not by the numbers themselves.
QByteArray Body()
{
    QByteArray body;
    body.reserve(Rows * 60);
    for (int i = 0; i < Rows; ++i) {
        const double t = 0.01 * i;
        body += QByteArray::number(t, 'E', 9) + ',' + QByteArray::number(std::sin(t), 'E', 9) + ','
                + QByteArray::number(std::cos(t), 'E', 9) + ',' + QByteArray::number(0.1 * t, 'E', 9) + '\n';
    }
    return body;
}

// Formatted on the first call and kept, so later calls hand back the same bytes at no cost.
const QByteArray &Plain()
{
    static const QByteArray bytes = "\"Time (s)\",\"Acceleration x (m/s^2)\",\"Acceleration y (m/s^2)\","
                                    "\"Acceleration z (m/s^2)\"\n" + Body();
    return bytes;
}

const QByteArray &WithPreamble()
{
    // Six lines and a blank one stand before the first number, where the plain table has a single
    // header line.
    static const QByteArray bytes = "Vernier Format 2\nUntitled.cmbl 5/12/2025 10:23:45 .\nRun 1\nTime,x,y,z\n"
                                    "t,x,y,z\ns,m/s^2,m/s^2,m/s^2\n\n" + Body();
    return bytes;
}

const QByteArray &Zipped()
{
    static const QByteArray bytes = [] {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &error);
        // Closing the archive gives up its reference to the source; this extra one keeps the
        // written bytes readable afterwards, until zip_source_free.
        zip_source_keep(out);
        zip_t *archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
        const QByteArray &table = Plain();
        // The final 0 leaves the table's bytes owned by Plain(), whose static array outlives the
        // archive.
        zip_file_add(archive, "Raw Data.csv", zip_source_buffer(archive, table.constData(), table.size(), 0), 0);
        // The archive is compressed and written into the buffer here, so its size can only be read
        // after this.
        zip_close(archive);
        zip_source_open(out);
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        QByteArray zipped(qsizetype(size), '\0');
        zip_source_read(out, zipped.data(), zip_uint64_t(size));
        zip_source_close(out);
        zip_source_free(out);
        zip_error_fini(&error);
        return zipped;
    }();
    return bytes;
}

void BM_Floor_strtod(benchmark::State &state)
{
    const QByteArray &bytes = Plain();
    for (auto _ : state) {
        const char *p = bytes.constData() + bytes.indexOf('\n') + 1;
        const char *end = bytes.constData() + bytes.size();
        double sum = 0.0;
        // Each number is followed by exactly one byte: "0.000000000E+00" takes 15, so p advances
        // 16. After the last newline p equals end and the loop stops.
        while (p < end) {
            char *next = nullptr;
            sum += std::strtod(p, &next);
            p = next + 1; // the separator or the line end
        }
        // Uses the sum, so that the compiler can't drop the parsing.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Floor_strtod)->Unit(benchmark::kMillisecond);

void BM_Read_plain(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMeasuredTable(Plain()));
}
BENCHMARK(BM_Read_plain)->Unit(benchmark::kMillisecond);

void BM_Read_belowOwnLines(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMeasuredTable(WithPreamble()));
}
BENCHMARK(BM_Read_belowOwnLines)->Unit(benchmark::kMillisecond);

void BM_Read_zipped(benchmark::State &state)
{
    for (auto _ : state) {
        // Unpacking is timed together with reading; only the packing is left to the static in
        // Zipped().
        const ZipTable unpacked = TableFromZip(Zipped(), MaxTableFileSize);
        benchmark::DoNotOptimize(ReadMeasuredTable(unpacked.bytes));
    }
}
BENCHMARK(BM_Read_zipped)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
