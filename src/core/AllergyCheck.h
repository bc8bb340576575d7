#pragma once

#include "core/AllergenFile.h"
#include "core/Allergens.h"
#include "core/CourseCategoryLookup.h"
#include "core/OrderLine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// A customer's allergy told to the kitchen, checked against the dishes of the order: a note
// "Allergia: latte" under a dish that holds milk, or under a dish whose allergens nobody has
// stated, is something the cashier must see before the order leaves the till.
namespace brisella {

// The quick notes of the note screen: the list file's own, then the allergy note of each of
// the fourteen that the list does not already hold (in whatever letter case it was written).
QStringList quickNotesWithAllergies(const QStringList &quickNotes);

// What the allergens say of a dish: its allergens when the file states them, nothing when
// not ("allergeni non indicati"). Spelled out for the pick screen: "Allergeni: 1 cereali
// contenenti glutine, 7 latte", "* surgelato" after them when it is so.
QString allergenNamesText(const std::optional<DishAllergens> &allergens);
// What stands beside a dish in a list, where room is short: "1 7 *", "nessuno", "non indicati".
QString allergenNumbersBadge(const std::optional<DishAllergens> &allergens);

// An allergy note under a dish that holds that allergen, or whose allergens are not stated.
struct AllergyConflict
{
    qsizetype dishRow = -1;
    QString dish;       // the dish's name, trimmed
    QString note;       // the note as the order holds it, trimmed
    int allergen = 0;   // the allergy the note tells of, 1 to 14
    bool stated = true; // false: the dish's allergens are not stated, so it cannot be checked

    bool operator==(const AllergyConflict &) const = default;
};

// The allergens of the dish at that row of the order; nothing when not stated.
using DishAllergensOfRow = std::function<std::optional<DishAllergens>(qsizetype dishRow)>;

// Every allergy note (a note under a dish that allergyOfNote reads, typed or picked) whose
// dish holds the allergen or has no stated allergens, in the order's order. A note belongs to
// the dish right above it and its notes. allergensOf is asked only of dishes with allergy
// notes, so an order without any reads no file.
QList<AllergyConflict> findAllergyConflicts(const OrderLines &lines, const DishAllergensOfRow &allergensOf);

// The confirmation before the order is saved, printed or sent, naming each dish and its
// allergen once: "Attenzione: «Margherita» contiene 7 latte, ma la comanda riporta
// «Allergia: latte». Si vuole continuare comunque?". Empty when there is no conflict.
QString allergyWarningMessage(const QList<AllergyConflict> &conflicts);

// The allergens of an order's dishes as the program folder's allergen files state them.
// A dish of a known course is looked up in that course's file; one of no known course (read
// back from a file, typed by hand) finds its course by its name in the current price lists,
// and a dish no list holds has no stated allergens. Each file is read once, when first needed.
class OrderAllergens
{
public:
    explicit OrderAllergens(QString programFolder) : m_programFolder(std::move(programFolder)) {}

    // courseKey: the key of the dish's price list ("Pizze"); empty when not known.
    std::optional<DishAllergens> of(const QString &courseKey, const QString &dish);

private:
    const AllergenFileRead &fileOf(const QString &courseKey);

    QString m_programFolder;
    QHash<QString, AllergenFileRead> m_files;
    std::optional<CourseCategoryLookup> m_courses;
};

} // namespace brisella
