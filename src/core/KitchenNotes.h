#pragma once

#include "core/OrderLine.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Notes for the kitchen ("senza cipolla", "ben cotta") under a dish of the order.
//
// A note is an ordinary order line, so totals, archive files, the viewer, the printout and
// tills that know nothing of notes all treat it as a line of 0,00: the quantity field holds
// the mark ">", the name field the note's text, the amount is 0,00. The mark stands where a
// dish has its quantity and the text under the dish's name:
//
//     2   Bruschetta al pomodoro                              € 7,00
//     >   senza cipolla                                       € 0,00
//
// The quantity field cannot simply be left blank: every reader of the archive trims each
// line and takes the amount from character 59, so a line starting with blanks would lose
// its columns and make the whole order's total unreadable.
namespace brisella {

// The quantity field of a note line is kKitchenNoteMark (OrderFormat.h).
// A note fills at most the name field of its line, as much as an entry of the quick-notes
// list holds, so every quick note fits.
inline constexpr qsizetype kKitchenNoteMaxLength = 50;

// The characters a note may not hold, each once, in order of appearance: those Windows-1252
// cannot store and control characters (a line break would split the archive line).
QString refusedKitchenNoteCharacters(QStringView text);

// Why the note cannot be written ("Attenzione: …"), or an empty text when it can: the
// trimmed text is empty, longer than kKitchenNoteMaxLength, or holds refused characters.
QString kitchenNoteProblem(QStringView text);

// The order line of the trimmed note; nothing when kitchenNoteProblem refuses it. A line is a
// note (OrderLine::isKitchenNote), as shown on the order screen or as read back from an
// archive file, when it has the mark alone in the quantity field, a text in the name field,
// the separator in its place and an amount of zero.
std::optional<OrderLine> kitchenNoteLine(QStringView text);

// Where a note goes on the order screen, and the dish it belongs to.
struct KitchenNotePlace
{
    qsizetype dishRow = -1;   // the dish the note is for; -1 when no dish stands above
    qsizetype insertRow = -1; // after the dish's notes; -1 when the order has no lines
};

// A note is written under the selected line's dish, after the notes it already has; with no
// selection (-1), under the last dish. Selecting a note means its dish. The bill's lines
// (BillLines.h) take no notes: selecting one is as selecting nothing, and the last dish is
// the last that is not one of them.
KitchenNotePlace kitchenNotePlace(const OrderLines &lines, qsizetype selectedRow);

// The rows of the notes right under the dish at dishRow, which go with it when it is deleted.
QList<qsizetype> kitchenNoteRowsUnder(const OrderLines &lines, qsizetype dishRow);

// The quick notes offered from the list file's entries: trimmed, each once, in list order,
// leaving out blank entries and those a note cannot hold.
QStringList quickKitchenNotes(const QStringList &entries);

// The quick notes of the program folder's list file (kKitchenNotesListFile); an unreadable
// or missing file offers none.
QStringList readQuickKitchenNotes(const QString &programFolder);

} // namespace brisella
