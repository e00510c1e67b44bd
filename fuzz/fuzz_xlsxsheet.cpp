// Fuzzes the readers of a workbook's XML parts with arbitrary text, each part
// read as a sheet, as shared strings and as a workbook with its relations.
// Beyond what the sanitizers catch, it aborts when a result is half: a sheet
// text refused without its message or with text, or beyond the
// limit when read.
#include "xlsxsheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr qint64 limit = 1 << 16;
    const QStringList shared = xlsx::SharedStrings(bytes);
    const xlsx::SheetText sheet = xlsx::SheetAsText(bytes, shared, limit);
    if (sheet.ok) {
        if (!sheet.message.isEmpty() || sheet.text.size() > limit)
            std::abort();
    } else if (sheet.message.isEmpty() || !sheet.text.isEmpty()) {
        std::abort();
    }
    // The path is only looked up among the archive's names: any text will do.
    (void)xlsx::SheetPath(bytes, bytes);
    return 0;
}
