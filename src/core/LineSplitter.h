#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>

#include <algorithm>
#include <cstring>

// The one rule for where lines end, shared by every reader of text files:
// CR LF, a lone LF and a lone CR each end a line, a last line without an end
// still counts, and a line end at the very end opens no further, empty line.
namespace brisella::detail {

inline char16_t codeUnit(QChar c)
{
    return c.unicode();
}

inline char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

// Calls take(line) with each line of the text, without its line end.
template <typename View, typename Take>
void forEachLine(View text, Take take)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = codeUnit(text[i]);
        if (c == u'\r' || c == u'\n') {
            take(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && codeUnit(text[i + 1]) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        take(text.sliced(start));
}

// The same for bytes, where the line ends are looked for with memchr, each of the two kinds
// only once it has been passed, so that a file of one kind of line end is not searched for
// the other at every line.
template <typename Take>
void forEachLine(QByteArrayView text, Take take)
{
    const char *begin = text.data();
    const qsizetype n = text.size();
    const auto next = [begin, n](char c, qsizetype from) {
        const void *found = std::memchr(begin + from, c, static_cast<std::size_t>(n - from));
        return found ? static_cast<const char *>(found) - begin : n;
    };
    qsizetype start = 0;
    qsizetype cr = -1; // the next CR at or after start, n for none; found again once passed
    qsizetype lf = -1;
    while (start < n) {
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
        const qsizetype end = std::min(cr, lf);
        if (end == n) {
            take(text.sliced(start));
            return;
        }
        take(text.sliced(start, end - start));
        start = end + 1;
        if (end == cr && start < n && begin[start] == '\n')
            ++start;
    }
}

// The line of a Windows-1252 text without the blanks every reader trims from a line: in the
// code page those are the bytes up to 32 and the no-break space 0xA0 (no other byte decodes
// to white space), so trimming the bytes is trimming the decoded text.
inline QByteArrayView trimWindows1252Blanks(QByteArrayView line)
{
    const auto blank = [](char b) {
        const auto u = static_cast<unsigned char>(b);
        return u <= 32 || u == 0xA0;
    };
    qsizetype first = 0;
    qsizetype end = line.size();
    while (first < end && blank(line[first]))
        ++first;
    while (end > first && blank(line[end - 1]))
        --end;
    return line.sliced(first, end - first);
}

} // namespace brisella::detail
