#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>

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

} // namespace brisella::detail
