// The Windows-1252 code page and the byte-order-mark decoding every data file goes through.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "core/Windows1252.h"

#include <QBuffer>

using namespace brisella;
using brisella::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Every byte is one character and back: a file read and rewritten loses nothing.
    const QString cp1252 = decodeWindows1252(bytes);
    check(cp1252.size() == bytes.size(), "one character per Windows-1252 byte");
    check(encodeWindows1252(cp1252) == bytes, "Windows-1252 decode then encode gives the bytes back");

    // The same bytes read as UTF-8 text: what is in the code page survives, the rest is one "?" each.
    const QString typed = QString::fromUtf8(bytes);
    const QByteArray encoded = encodeWindows1252(typed);
    check(encoded.size() == typed.toUcs4().size(), "one byte per character when encoding", fuzz::shown(typed));
    const QString back = decodeWindows1252(encoded);
    const QList<uint> codePoints = typed.toUcs4();
    const QList<uint> backPoints = back.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        check(backPoints[i] == codePoints[i] || backPoints[i] == u'?', "encoding keeps a character or writes \"?\"",
              fuzz::shown(typed));
    }

    // Whole files: the mark picks the encoding and a rewrite in that encoding is stable.
    const DecodedText decoded = decodeWholeFile(bytes);
    const QByteArray rewritten = encodeWholeFile(decoded.text, decoded.encoding);
    if (decoded.encoding == TextEncoding::Windows1252) {
        check(rewritten == bytes, "a file without a mark is rewritten byte for byte");
    } else {
        const DecodedText again = decodeWholeFile(rewritten);
        check(again.encoding == decoded.encoding && again.text == decoded.text,
              "a file with a mark reads the same after one rewrite", fuzz::shown(decoded.text));
        check(encodeWholeFile(again.text, again.encoding) == rewritten, "a second rewrite changes no byte");
    }

    // The data files end at the first NUL.
    const QString text = decodeTextFile(bytes);
    check(!text.contains(QChar(u'\0')), "no NUL in a decoded data file");
    check(decoded.text.startsWith(text), "the data-file text is the start of the whole text");

    // The byte-wise reader of Windows-1252 files agrees with decoding first and splitting after.
    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    const QStringList lines = readTextLines(device);
    const QStringList expected = splitTrimmedLines(text);
    check(lines == expected, "reading lines equals decoding then splitting",
          fuzz::shown(lines) + QStringLiteral(" vs ") + fuzz::shown(expected));
    return 0;
}
