/*
 * Holds the fourteen allergen names and the texts built on them: the menu legend, the kitchen's
 * allergy notes and their reading back, and the bit set inside DishAllergens, where allergen n is
 * bit n-1.
 */
#include "core/Allergens.h"

#include "core/TextHelpers.h"

#include <array>

namespace brisella {

namespace {

// In the order and with the words the law lists them.
constexpr std::array<QStringView, kAllergenCount> kAllergenNames = {
    u"cereali contenenti glutine",
    u"crostacei",
    u"uova",
    u"pesce",
    u"arachidi",
    u"soia",
    u"latte",
    u"frutta a guscio",
    u"sedano",
    u"senape",
    u"semi di sesamo",
    u"anidride solforosa e solfiti",
    u"lupini",
    u"molluschi",
};

constexpr QStringView kAllergyNotePrefix = u"Allergia:";

} // namespace

QString allergenName(int number)
{
    // A number outside 1 to 14 gives an empty name.
    if (number < 1 || number > kAllergenCount)
        return {};
    return kAllergenNames[static_cast<std::size_t>(number - 1)].toString();
}

QStringList allergenLegend()
{
    QStringList legend;
    legend.reserve(kAllergenCount);
    for (int number = 1; number <= kAllergenCount; ++number) {
        QString name = allergenName(number);
        // Only the first letter is raised: 1 gives "1 Cereali contenenti glutine".
        name[0] = name[0].toUpper();
        legend.append(QString::number(number) + u' ' + name);
    }
    return legend;
}

void DishAllergens::set(int number, bool on)
{
    if (number < 1 || number > kAllergenCount)
        return;
    // Allergen 7 is bit 6, value 0x40; clearing it leaves every other bit as it was.
    const auto bit = static_cast<quint16>(1U << (number - 1));
    present = on ? static_cast<quint16>(present | bit) : static_cast<quint16>(present & ~bit);
}

QList<int> DishAllergens::numbers() const
{
    QList<int> held;
    // Walking 1 to 14 keeps the numbers ascending.
    for (int number = 1; number <= kAllergenCount; ++number) {
        if (has(number))
            held.append(number);
    }
    return held;
}

QString DishAllergens::numbersText() const
{
    QStringList texts;
    for (const int number : numbers())
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

QString allergyNoteText(int number)
{
    return kAllergyNotePrefix.toString() + u' ' + allergenName(number);
}

std::optional<int> allergyOfNote(QStringView note)
{
    const QStringView text = trimBlanksView(note);
    if (!text.startsWith(kAllergyNotePrefix, Qt::CaseInsensitive))
        return std::nullopt;
    // The prefix matches in any case and the rest is trimmed, so "  allergia:LATTE " reads 7 just
    // as "Allergia: latte" does; a name that matches none of the fourteen gives nothing.
    const QStringView rest = text.sliced(kAllergyNotePrefix.size()).trimmed();
    for (int number = 1; number <= kAllergenCount; ++number) {
        if (rest.compare(kAllergenNames[static_cast<std::size_t>(number - 1)], Qt::CaseInsensitive) == 0)
            return number;
    }
    return std::nullopt;
}

QStringList allergyNotes()
{
    QStringList notes;
    notes.reserve(kAllergenCount);
    for (int number = 1; number <= kAllergenCount; ++number)
        notes.append(allergyNoteText(number));
    return notes;
}

} // namespace brisella
