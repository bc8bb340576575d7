#pragma once

// The routines other documents of the program name, kept callable under those names, and the
// forms of the order routines that take lines as text, for callers that hold them so. Each is
// a thin call into the typed code that does the work (Order, OrderLine); new code calls the
// typed code directly.
//
// The headers of the typed code include this one at their end, so a caller of the text forms
// keeps compiling against the header it always used.
#include "core/OrderLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace brisella {

struct KitchenNotePlace;

// ---- Order lines as text ---------------------------------------------------------------

// The line of that quantity, name and amount: OrderLine::dish(...).text().
QString buildOrderLine(QStringView quantity, QStringView name, QStringView amount);

// The amount of a line as written: the last 15 characters, trimmed, read by readLineAmount. An
// exponent is not money: an amount once written as "1,001001001001E15" and cut by its field
// must not read back as 1,001.
std::optional<Money> orderLineAmount(QStringView line);
// The amount of a stored line whose trailing blanks may be gone: 15 characters from position 59.
std::optional<Money> storedOrderLineAmount(QStringView line);

// Quantity and name without the separator and the amount: Left(line, 54), trimmed.
QString orderLineQuantityAndName(QStringView line);

OrderTotal computeOrderTotal(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);
// Money text of the sum of the amounts; "0,00" for no lines or when any amount does not parse.
QString orderTotalText(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);

QString unreadableAmountMessage(qsizetype row, QStringView line, LineAmountStatus status = LineAmountStatus::NotMoney);

// ---- Kitchen notes as text -------------------------------------------------------------

// The 73-character order line of the trimmed note; nothing when kitchenNoteProblem refuses it.
std::optional<QString> buildKitchenNoteLine(QStringView text);
// Whether the line is a note, as shown on the order screen or as read back (trimmed).
bool isKitchenNoteLine(QStringView line);
// The note's text; nothing when the line is not a note.
std::optional<QString> kitchenNoteText(QStringView line);
KitchenNotePlace kitchenNotePlace(const QStringList &lines, qsizetype selectedRow);
QList<qsizetype> kitchenNoteRowsUnder(const QStringList &lines, qsizetype dishRow);

// ---- The kitchen's messages from lines as text -----------------------------------------

// "ELENCO PORTATE: --- <quantity and name> --- ..." on one line; amounts never enter it.
QString BuildDispatchMessage(const QStringList &orderLines);
QString buildKitchenOrderMessage(const QStringList &orderLines);

// ---- The archive -------------------------------------------------------------------------

// The archive's file names, newest first: listArchiveNames(programFolder, ArchiveListing::NewestFirst).
QStringList ListArchiveFiles(const QString &programFolder);

} // namespace brisella
