/*
 * Checks, builds and places the kitchen notes of an order. kitchenNoteProblem is the single check:
 * kitchenNoteLine builds a line only for text that passes it, and quickKitchenNotes drops list
 * entries that fail it. kitchenNotePlace and kitchenNoteRowsUnder work on row positions alone, a
 * dish's notes being the note rows right after it.
 */
#include "core/KitchenNotes.h"

#include "core/BillLines.h"
#include "core/ListFile.h"
#include "core/Money.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QDir>

namespace brisella {

namespace {

bool refusedInKitchenNote(char32_t c)
{
    // The C1 controls count as Windows-1252 (its five unused bytes decode to them), yet no
    // one types them and they show as nothing.
    return !isWindows1252Character(c) || c < 32 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString refusedKitchenNoteCharacters(QStringView text)
{
    return offendingCharacters(text, refusedInKitchenNote);
}

QString kitchenNoteProblem(QStringView text)
{
    // The checks run on the trimmed text in a fixed order (empty, refused characters, length), so
    // only the first problem found is told.
    const QStringView note = trimBlanksView(text);
    if (note.isEmpty())
        return QStringLiteral("Attenzione: scrivere il testo della nota per la cucina.");
    const QString refused = refusedKitchenNoteCharacters(note);
    if (!refused.isEmpty()) {
        // Singular or plural by how many distinct characters are refused.
        return (characterCount(refused) == 1
                    ? QStringLiteral("Attenzione: la nota per la cucina non può contenere il carattere ")
                    : QStringLiteral("Attenzione: la nota per la cucina non può contenere i caratteri "))
               + describeCharacters(refused);
    }
    if (characterCount(note) > kKitchenNoteMaxLength)
        return QStringLiteral("Attenzione: la nota per la cucina può contenere al massimo %1 caratteri.")
            .arg(kKitchenNoteMaxLength);
    return {};
}

std::optional<OrderLine> kitchenNoteLine(QStringView text)
{
    if (!kitchenNoteProblem(text).isEmpty())
        return std::nullopt;
    // The amount 0,00 keeps the note out of every total.
    return OrderLine::dish(kKitchenNoteMark, text, u"0,00");
}

KitchenNotePlace kitchenNotePlace(const OrderLines &lines, qsizetype selectedRow)
{
    if (lines.isEmpty())
        return {};
    const bool selected = selectedRow >= 0 && selectedRow < lines.size();
    qsizetype dish = -1;
    if (selected) {
        // Walks up from the selection to the first row that is not a note: the selected dish
        // itself, or the dish a selected note stands under.
        for (qsizetype row = selectedRow; row >= 0; --row) {
            if (!lines[row].isKitchenNote()) {
                dish = row;
                break;
            }
        }
    }
    // The bill's lines (Coperto, Sconto, Servizio) are no dish for the kitchen: one of them
    // selected, as none, means the last dish of the order.
    if (!selected || (dish >= 0 && !reservedLineName(lines[dish]).isEmpty())) {
        dish = -1;
        // Example: with rows Bruschetta, a note and Coperto, and Coperto selected, the walk up
        // stops on Coperto, a bill line; this search from the end then skips Coperto and the note
        // and settles on row 0.
        for (qsizetype row = lines.size() - 1; row >= 0; --row) {
            if (!lines[row].isKitchenNote() && reservedLineName(lines[row]).isEmpty()) {
                dish = row;
                break;
            }
        }
        // With no dish at all, the note goes after the last row.
        selectedRow = dish >= 0 ? dish : lines.size() - 1;
    }
    KitchenNotePlace place;
    place.dishRow = dish;
    // After the dish's own notes; notes above every dish (left by a deleted dish) keep theirs.
    place.insertRow = (place.dishRow >= 0 ? place.dishRow : selectedRow) + 1;
    // In the example above insertRow starts at 1, passes the existing note and ends at 2, just
    // before Coperto.
    while (place.insertRow < lines.size() && lines[place.insertRow].isKitchenNote())
        ++place.insertRow;
    return place;
}

QList<qsizetype> kitchenNoteRowsUnder(const OrderLines &lines, qsizetype dishRow)
{
    QList<qsizetype> rows;
    if (dishRow < 0 || dishRow >= lines.size() || lines[dishRow].isKitchenNote())
        return rows;
    // Stops at the first row that is not a note, so notes farther down, under other dishes, are
    // not taken.
    for (qsizetype row = dishRow + 1; row < lines.size() && lines[row].isKitchenNote(); ++row)
        rows.append(row);
    return rows;
}

QStringList quickKitchenNotes(const QStringList &entries)
{
    QStringList notes;
    for (const QString &entry : entries) {
        const QString note = trimBlanks(entry);
        // Duplicates are matched after trimming and with case, so "Senza sale" and "senza sale"
        // both stay.
        if (kitchenNoteProblem(note).isEmpty() && !notes.contains(note))
            notes.append(note);
    }
    return notes;
}

QStringList readQuickKitchenNotes(const QString &programFolder)
{
    return quickKitchenNotes(readListFile(QDir(programFolder).filePath(kKitchenNotesListFile.toString())));
}

} // namespace brisella
