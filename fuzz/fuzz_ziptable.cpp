// Fuzzes the reader of zipped measurements with arbitrary bytes (libzip itself
// is not instrumented; the code around it is). Beyond what the sanitizers
// catch, it aborts when a result is half: a table without its name or beyond
// the limit, a refusal without its message or with bytes.
#include "ziptable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr qint64 limit = 1 << 16;
    int tables = 1;
    for (int choice = 0; choice < tables && choice < 4; ++choice) {
        const ZipTable got = TableFromZip(bytes, limit, choice);
        if (got.ok) {
            if (!got.message.isEmpty() || got.name.isEmpty() || got.bytes.size() > limit || got.tables < 1)
                std::abort();
            tables = got.tables;
        } else if (got.message.isEmpty() || !got.bytes.isEmpty() || !got.name.isEmpty()) {
            std::abort();
        }
    }
    return 0;
}
