#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The fourteen allergens every restaurant must declare, numbered 1 to 14 in the order the
// law lists them, and what a dish holds of them: which allergens, and whether it is made
// with a frozen product ("surgelato"). A dish the owner has not yet looked at has no
// DishAllergens at all (std::nullopt, "allergeni non indicati"), which is never the same as
// a dish declared to hold none.
namespace brisella {

inline constexpr int kAllergenCount = 14;

// The allergen's name as the menu, the register and the screens show it ("frutta a guscio");
// number is 1 to 14.
QString allergenName(int number);
// The legend of the printed menu, one line per allergen: "1 Cereali contenenti glutine".
QStringList allergenLegend();
// "Allergeni non indicati": a dish without a line in its allergen file.
inline constexpr QStringView kAllergensNotStated = QStringView(u"allergeni non indicati");
// The legend of the surgelato mark.
inline constexpr QStringView kFrozenLegend = QStringView(u"* Prodotto surgelato o congelato all'origine");

struct DishAllergens
{
    quint16 present = 0; // bit number-1 is set for each allergen the dish holds
    bool frozen = false;

    bool has(int number) const { return number >= 1 && number <= kAllergenCount && (present >> (number - 1)) & 1U; }
    void set(int number, bool on);
    bool isNone() const { return present == 0; }
    // The numbers held, in order.
    QList<int> numbers() const;
    // "1, 7, 8"; empty when the dish holds none.
    QString numbersText() const;

    bool operator==(const DishAllergens &) const = default;
};

// The quick note for the kitchen that tells of a customer's allergy: "Allergia: frutta a guscio".
QString allergyNoteText(int number);
// The allergy's number when note (trimmed, letters in any case) is such a note; nothing otherwise.
std::optional<int> allergyOfNote(QStringView note);
// The fourteen allergy notes, in order.
QStringList allergyNotes();

} // namespace brisella
