#include "core/KitchenNotes.h"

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

// Quantity and name of a line as built, before the separator.
constexpr qsizetype kSeparatorPosition = kOrderQuantityWidth + kOrderNameWidth + 1;

} // namespace

QString refusedKitchenNoteCharacters(QStringView text)
{
    return offendingCharacters(text, refusedInKitchenNote);
}

QString kitchenNoteProblem(QStringView text)
{
    const QStringView note = trimBlanksView(text);
    if (note.isEmpty())
        return QStringLiteral("Attenzione: scrivere il testo della nota per la cucina.");
    const QString refused = refusedKitchenNoteCharacters(note);
    if (!refused.isEmpty()) {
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

std::optional<QString> buildKitchenNoteLine(QStringView text)
{
    if (!kitchenNoteProblem(text).isEmpty())
        return std::nullopt;
    return buildOrderLine(kKitchenNoteMark, text, u"0,00");
}

bool isKitchenNoteLine(QStringView line)
{
    return kitchenNoteText(line).has_value();
}

std::optional<QString> kitchenNoteText(QStringView line)
{
    if (trimBlanksView(LeftView(line, kOrderQuantityWidth)) != kKitchenNoteMark || !line.startsWith(kKitchenNoteMark))
        return std::nullopt;
    if (MidView(line, kSeparatorPosition, kPriceSeparator.size()) != kPriceSeparator)
        return std::nullopt;
    const std::optional<Money> amount = storedOrderLineAmount(line);
    if (!amount || !amount->isZero())
        return std::nullopt;
    const QString text = trimBlanks(MidView(line, kOrderQuantityWidth + 1, kOrderNameWidth));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

KitchenNotePlace kitchenNotePlace(const QStringList &lines, qsizetype selectedRow)
{
    if (lines.isEmpty())
        return {};
    if (selectedRow < 0 || selectedRow >= lines.size())
        selectedRow = lines.size() - 1;
    KitchenNotePlace place;
    for (qsizetype row = selectedRow; row >= 0; --row) {
        if (!isKitchenNoteLine(lines[row])) {
            place.dishRow = row;
            break;
        }
    }
    // After the dish's own notes; notes above every dish (left by a deleted dish) keep theirs.
    place.insertRow = (place.dishRow >= 0 ? place.dishRow : selectedRow) + 1;
    while (place.insertRow < lines.size() && isKitchenNoteLine(lines[place.insertRow]))
        ++place.insertRow;
    return place;
}

QList<qsizetype> kitchenNoteRowsUnder(const QStringList &lines, qsizetype dishRow)
{
    QList<qsizetype> rows;
    if (dishRow < 0 || dishRow >= lines.size() || isKitchenNoteLine(lines[dishRow]))
        return rows;
    for (qsizetype row = dishRow + 1; row < lines.size() && isKitchenNoteLine(lines[row]); ++row)
        rows.append(row);
    return rows;
}

QStringList quickKitchenNotes(const QStringList &entries)
{
    QStringList notes;
    for (const QString &entry : entries) {
        const QString note = trimBlanks(entry);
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
