// Reading a stream of unknown length into memory, never more than a limit:
// in pieces, up to one byte past the limit, whatever the source claims of its
// size (a file that grows while it is read, an archive's entry whose header
// lies). Shared by the table file reader and the zip reader.
#pragma once

#include <QByteArray>

#include <algorithm>

enum class BoundedRead { Done, TooLarge, Failed };

// read(char *into, qint64 want) returns the bytes it put there, 0 at the end,
// or a negative number on an error. bytes holds what was read when Done.
template <class Read>
BoundedRead ReadUpTo(qint64 maxBytes, QByteArray &bytes, Read read)
{
    constexpr qint64 piece = 1 << 20;
    bytes.truncate(0); // a capacity reserved is kept
    for (;;) {
        const qint64 want = std::min(piece, maxBytes + 1 - qint64(bytes.size()));
        if (want <= 0) {
            bytes.clear();
            return BoundedRead::TooLarge;
        }
        const qsizetype have = bytes.size();
        bytes.resize(have + qsizetype(want));
        const qint64 got = read(bytes.data() + have, want);
        if (got < 0) {
            bytes.clear();
            return BoundedRead::Failed;
        }
        bytes.resize(have + qsizetype(got));
        if (got == 0)
            return BoundedRead::Done;
    }
}
