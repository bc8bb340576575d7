#pragma once

#include "core/AllergenFile.h"
#include "core/Allergens.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The restaurant's menu as the customers and the staff read it: each course's price list
// with every dish's allergens beside it. What prints the menu, the allergen register and the
// menu's web page, and what shows allergens at the till, read it from here.
namespace brisella {

struct CourseCategory;

struct MenuDish
{
    QString name;                           // as in the list, trimmed
    QString price;                          // the list's price text, trimmed ("8,50")
    std::optional<DishAllergens> allergens; // nothing: allergeni non indicati
};

struct MenuCourse
{
    const CourseCategory *category = nullptr;
    // In the list's order; the bill's reserved names (Coperto, Sconto, Servizio) and blank
    // lines left out.
    QList<MenuDish> dishes;
    // Dishes of the allergen file that the list no longer holds (a list rewritten by an older
    // till, or by hand), in the file's order: kept, and shown as "non in listino".
    QList<AllergenLine> notInList;
    // The price list or the allergen file is there but could not be read whole; the
    // allergen file's bad lines. Each already a message in Italian, naming the file.
    QStringList problems;
};

// One course: its price list and its allergen file, read afresh.
MenuCourse readMenuCourse(const QString &programFolder, const CourseCategory &category);
// The twelve courses in their fixed order, empty lists included.
QList<MenuCourse> readMenuCatalogue(const QString &programFolder);

// "Non in listino": how the register marks a dish the allergen file keeps but the list lost.
inline constexpr QStringView kNotInListWords = QStringView(u"non in listino");

} // namespace brisella
