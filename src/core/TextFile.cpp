#include "core/TextFile.h"

#include "core/LineSplitter.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QStringEncoder>

namespace brisella {

namespace {

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < units; ++i) {
        const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
        const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = QChar(static_cast<char16_t>(littleEndian ? (b1 << 8 | b0) : (b0 << 8 | b1)));
    }
    // A half code unit left at the end is a truncated character.
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

} // namespace

DecodedText decodeWholeFile(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return {utf8.decode(bytes.sliced(3)), TextEncoding::Utf8};
    }
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeUtf16(bytes.sliced(2), true), TextEncoding::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeUtf16(bytes.sliced(2), false), TextEncoding::Utf16BE};
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

QByteArray encodeWholeFile(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + QStringEncoder(QStringEncoder::Utf8).encode(text);
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    case TextEncoding::Windows1252:
        break;
    }
    return encodeWindows1252(text);
}

bool hasByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString decodeTextFile(QByteArrayView bytes)
{
    QString text = decodeWholeFile(bytes).text;
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QStringList splitTrimmedLines(QStringView text)
{
    QStringList lines;
    detail::forEachLine(text, [&lines](QStringView line) { lines.append(trimBlanks(line)); });
    return lines;
}

namespace {

// The common case, a Windows-1252 file, split and trimmed on the bytes and
// decoded line by line: no second copy of the whole file is made.
QStringList splitTrimmedWindows1252Lines(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    QStringList lines;
    lines.reserve(bytes.count('\n') + 1);
    detail::forEachLine(
        bytes, [&](QByteArrayView line) { lines.append(decodeWindows1252(detail::trimWindows1252Blanks(line))); });
    return lines;
}

} // namespace

QStringList splitTextFileLines(QByteArrayView bytes, bool *cutAtNul)
{
    if (!hasByteOrderMark(bytes)) {
        if (cutAtNul)
            *cutAtNul = bytes.contains('\0');
        return splitTrimmedWindows1252Lines(bytes);
    }
    QString text = decodeWholeFile(bytes).text;
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (cutAtNul)
        *cutAtNul = nul >= 0;
    if (nul >= 0)
        text.truncate(nul);
    return splitTrimmedLines(text);
}

void splitWindows1252FileLines(QByteArrayView bytes, QList<QByteArrayView> &lines, bool *cutAtNul)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (cutAtNul)
        *cutAtNul = nul >= 0;
    if (nul >= 0)
        bytes = bytes.first(nul);
    lines.clear();
    detail::forEachLine(bytes, [&lines](QByteArrayView line) { lines.append(detail::trimWindows1252Blanks(line)); });
}

QStringList readTextLines(QIODevice &device)
{
    if (!device.isReadable())
        return {};
    return splitTextFileLines(device.readAll());
}

QStringList readTextLines(const QString &path)
{
    return readTextFile(path).lines;
}

TextFileRead readTextFile(const QString &path, qint64 maxBytes)
{
    FileReadResult file = readDataFile(path, maxBytes);
    TextFileRead read;
    read.status = file.status;
    if (file.status == FileReadStatus::Read)
        read.lines = splitTextFileLines(file.bytes, &read.cutAtNul);
    return read;
}

namespace {

// The lines in Windows-1252, CR LF after each. A first line that starts with the
// characters a byte-order mark is made of in the code page ("ï»¿", "ÿþ", "þÿ")
// would make every reader, on Windows too, take the file for UTF-8 or UTF-16
// and garble it; such a file alone goes out in UTF-8 with its mark, which every
// reader honours, holding the same characters.
QByteArray textFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    if (hasByteOrderMark(bytes))
        return encodeWholeFile(decodeWindows1252(bytes), TextEncoding::Utf8);
    return bytes;
}

} // namespace

bool writeTextLines(QIODevice &device, const QStringList &lines)
{
    const QByteArray bytes = textFileBytes(lines);
    return device.write(bytes) == bytes.size();
}

bool writeTextFile(const QString &path, const QStringList &lines)
{
    return writeTextFile(path, lines, FileWriteMode::Replace) == FileWriteStatus::Written;
}

FileWriteResult writeTextFile(const QString &path, const QStringList &lines, FileWriteMode mode)
{
    return writeDataFile(path, textFileBytes(lines), mode);
}

} // namespace brisella
