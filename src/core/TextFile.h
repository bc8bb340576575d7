#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "core/SafeFile.h"

// Plain text files as every data file of the program stores them: Windows-1252
// (unless a byte-order mark says otherwise), one entry per line, CR LF after
// every line, written whole and replaced atomically.
namespace brisella {

enum class TextEncoding { Windows1252, Utf8, Utf16LE, Utf16BE };

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Decodes a whole file: a byte-order mark picks UTF-8, UTF-16 LE or UTF-16 BE
// (the mark is dropped), anything else is Windows-1252. Nothing is cut, so a
// file rewritten from this text loses nothing.
DecodedText decodeWholeFile(QByteArrayView bytes);

// The text in the given encoding, with the byte-order mark that names it.
QByteArray encodeWholeFile(QStringView text, TextEncoding encoding);

// Whether the bytes start with the mark of UTF-8, UTF-16 LE or UTF-16 BE; every other file is
// Windows-1252.
bool hasByteOrderMark(QByteArrayView bytes);

// decodeWholeFile's text, ended at the first NUL as the data files are read.
QString decodeTextFile(QByteArrayView bytes);

// CR LF, lone LF and lone CR each end a line; a final line end opens no empty
// line. Each line is trimmed of characters of code 32 and below; blank lines stay.
QStringList splitTrimmedLines(QStringView text);

// Reads a whole device or file into trimmed lines. A missing or unreadable
// file gives no lines.
QStringList readTextLines(QIODevice &device);
QStringList readTextLines(const QString &path);

// A file's bytes as trimmed lines, as the data files are read. cutAtNul (when given)
// tells whether a NUL ended the text early, so that the lines after it were not read.
QStringList splitTextFileLines(QByteArrayView bytes, bool *cutAtNul = nullptr);

// The lines of a file without a byte-order mark (see hasByteOrderMark), split and trimmed as
// splitTextFileLines splits and trims them but left as views into its Windows-1252 bytes, for a
// pass over many files that decodes only what it keeps. lines is emptied first (its room is
// used again); cutAtNul as for splitTextFileLines.
void splitWindows1252FileLines(QByteArrayView bytes, QList<QByteArrayView> &lines, bool *cutAtNul = nullptr);

struct TextFileRead
{
    FileReadStatus status = FileReadStatus::Missing;
    QStringList lines;
    bool cutAtNul = false; // read, but a NUL ended the text before the end of the file
};

// Reads a data file of the program folder (see SafeFile.h: no links out of the folder,
// only regular files, at most maxBytes) into trimmed lines.
TextFileRead readTextFile(const QString &path, qint64 maxBytes = kMaxDataFileBytes);

// Writes each line in Windows-1252 followed by CR LF. False when the device
// refuses any of it.
bool writeTextLines(QIODevice &device, const QStringList &lines);

// Replaces the file at path with the lines, through the one safe writer (SafeFile.h).
bool writeTextFile(const QString &path, const QStringList &lines);

// The same, as a new file (FileWriteMode::CreateNew) or a replacement.
FileWriteResult writeTextFile(const QString &path, const QStringList &lines, FileWriteMode mode);

} // namespace brisella
