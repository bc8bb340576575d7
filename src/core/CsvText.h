#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/SafeFile.h"

// Semicolon-separated text for the spreadsheet programs of an Italian desktop: the comma is
// the decimal separator there, so the fields are separated by semicolons; the text is UTF-8
// with a byte-order mark, which is what makes those programs read it as UTF-8 instead of
// the desktop's code page when the file is opened with a double click.
namespace brisella {

inline constexpr char16_t kCsvSeparator = u';';

// The field as it stands in a row: quoted, with every quote doubled, when it holds the
// separator, a quote or a line break; as it is otherwise. A line break inside a quoted field
// is written CR LF like the ends of the rows, so the file holds one kind of line end only.
QString csvField(QStringView field);

// A text field (a table, a dish) as a spreadsheet program must take it: one that begins with
// = + - @, a tab or a CR is read as a formula when the file is opened, and a name typed at
// the till must never run as one, so it gets an apostrophe in front. Amounts and quantities
// are numbers and never pass through here: "-2,00" stays a discount.
QString csvTextField(QStringView field);

// The rows as a whole file: the byte-order mark, then each row's fields joined by the
// separator, CR LF after every row, the last one included, in UTF-8.
QByteArray csvDocument(const QList<QStringList> &rows);

// Puts the bytes in place at path through the program's one atomic save routine: the
// previous file, if any, stays whole when anything fails, and the result says why.
FileWriteResult writeCsvFile(const QString &path, const QByteArray &bytes);

} // namespace brisella
