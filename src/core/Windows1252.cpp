/*
 * Converts between Windows-1252 bytes and Qt strings. Bytes below 0x80 and from 0xA0 to 0xFF stand
 * for the character of the same value, and only the 32 bytes between go through kHighControls.
 * Decoding finds their character by index into that table, and encoding searches it in byteOf. The
 * check for a single character and the list of characters that cannot be written use the same
 * byteOf, so they agree with the encoder on what the code page holds.
 */
#include "core/Windows1252.h"

#include "core/TextHelpers.h"

#include <array>

namespace brisella {

namespace {

// Characters of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The byte for one UTF-16 unit, or -1 when the code page has none. A unit in the two direct ranges
// is its own byte. Any other unit is found only by a linear search of the table, so the table
// entry at index 5 encodes as 0x85.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // One character per byte, so the string is sized once; leaving it uninitialised is fine
    // because the loop writes every slot.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Here b - 0x80 runs from 0 to 31, always inside the table.
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return text;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone surrogate is above 0xFF and absent from the table, so it turns into "?" like any
        // other unknown unit.
        const int b = byteOf(text[i].unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
        // A character beyond the BMP is one character, so it becomes one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return bytes;
}

bool isWindows1252Character(char32_t character)
{
    // Code points above 0xFFFF are turned away before the cast, which would keep only the low 16
    // bits (0x1F600 would be looked up as 0xF600).
    return character <= 0xFFFF && byteOf(static_cast<char16_t>(character)) >= 0;
}

QString charactersOutsideWindows1252(QStringView text)
{
    return offendingCharacters(text, [](char32_t c) { return !isWindows1252Character(c); });
}

} // namespace brisella
