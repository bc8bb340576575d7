#include "TextFile.h"

#include "TextHelpers.h"
#include "Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace brisella {

namespace {

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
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

QString decodeTextFile(QByteArrayView bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes.sliced(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = decodeUtf16(bytes.sliced(2), true);
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = decodeUtf16(bytes.sliced(2), false);
    } else {
        text = decodeWindows1252(bytes);
    }
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QStringList splitTrimmedLines(QStringView text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(TrimBlanks(text.sliced(start, i - start)));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(TrimBlanks(text.sliced(start)));
    return lines;
}

namespace {

bool hasByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The common case, a Windows-1252 file, split and trimmed on the bytes and
// decoded line by line: no second copy of the whole file is made. The bytes up
// to 32 are the same characters in the code page, so trimming bytes is trimming text.
QStringList splitTrimmedWindows1252Lines(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    const auto blank = [](char b) { return static_cast<unsigned char>(b) <= 32; };
    QStringList lines;
    lines.reserve(bytes.count('\n') + 1);
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        qsizetype first = start;
        while (first < end && blank(bytes[first]))
            ++first;
        while (end > first && blank(bytes[end - 1]))
            --end;
        lines.append(decodeWindows1252(bytes.sliced(first, end - first)));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            take(i);
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        take(n);
    return lines;
}

} // namespace

QStringList readTextLines(QIODevice& device)
{
    if (!device.isReadable())
        return {};
    const QByteArray bytes = device.readAll();
    if (!hasByteOrderMark(bytes))
        return splitTrimmedWindows1252Lines(bytes);
    return splitTrimmedLines(decodeTextFile(bytes));
}

QStringList readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readTextLines(file);
}

bool writeTextLines(QIODevice& device, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    return device.write(bytes) == bytes.size();
}

bool saveFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    QSaveFile file(path);
    // Without this, QSaveFile falls back to writing straight into the target
    // where it cannot create its temporary file, which is the very case it is for.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers what it is given; a full disk shows only when the buffer
    // goes out. Flush here, because commit() would put a short file in place.
    if (!writer(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool writeTextFile(const QString& path, const QStringList& lines)
{
    return saveFileAtomically(path, [&lines](QIODevice& device) { return writeTextLines(device, lines); });
}

} // namespace brisella
