#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-style profile files ("[Section]" lines, then "key=value" lines), read
// and written by hand rather than through QSettings: QSettings percent-encodes
// section and key names with spaces, reads "3,50" as a list, loses Windows-1252
// bytes and rewrites the whole file its own way, while these files must stay
// plain profiles that Windows tills sharing the folder read and write too.
//
// As with Windows' profile functions, section and key names are matched without
// regard to case and blanks around them, values are trimmed and one pair of
// enclosing quotes is dropped, only the first section of a name counts, and
// lines before the first section belong to none.
namespace brisella {

QString iniReadFromContent(QByteArrayView content, QStringView section, QStringView key,
                           const QString &defaultValue = {});

// The file's content with the value set: the key's line is replaced, or a new
// line is put at the end of its section, or the section is appended. Every other
// line stays as it was; lines end in CR LF. The encoding the content came in
// (Windows-1252, or UTF-8/UTF-16 with a byte-order mark) is kept.
QByteArray iniContentWith(QByteArrayView content, QStringView section, QStringView key, QStringView value);

// A missing or unreadable file reads as the default.
QString iniReadString(const QString &path, QStringView section, QStringView key, const QString &defaultValue = {});

// The same, but nothing when the file is there and cannot be read whole (no permission,
// a link out of the folder, not a regular file, too big): a caller that must not mistake
// such a file for an empty one tells the user instead.
std::optional<QString> iniReadStringChecked(const QString &path, QStringView section, QStringView key,
                                            const QString &defaultValue = {});

// Creates the file when it is missing and replaces it atomically. False when the
// file cannot be written, or when the value holds a line break or a NUL, which
// would let it add lines of its own to the file.
bool iniWriteString(const QString &path, QStringView section, QStringView key, QStringView value);

} // namespace brisella
