#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252 by hand: Qt decodes it only through ICU on some builds and not
// at all on others, while the code page differs from Latin-1 in just the 32
// bytes 0x80-0x9F. A small table there is exact and portable.
namespace brisella {

// Every byte maps to one character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, as Windows does, so that decoding and encoding again is lossless.
QString decodeWindows1252(QByteArrayView bytes);

// Characters outside the code page become "?".
QByteArray encodeWindows1252(QStringView text);

// Whether the code page has a byte for the character.
bool isWindows1252Character(char32_t character);

// The characters of the text that the code page cannot hold (an emoji, ō, Greek…), each
// once, in order of appearance; empty when the whole text can be written as it is.
QString charactersOutsideWindows1252(QStringView text);

} // namespace brisella
