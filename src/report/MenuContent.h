#pragma once

#include "core/MenuCatalogue.h"
#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the customers' menu, its web page and the allergen register are made of, read once
// from the program folder so that the three agree with each other and with the till.
namespace brisella {

struct CourseCategory;

struct MenuContent
{
    // The restaurant's name and address: the bill's heading lines that are not blank.
    QStringList headingLines;
    // The twelve courses in their order, empty lists included (each printout leaves them out).
    QList<MenuCourse> courses;
    // Per person; zero: no cover charge, and no line for it.
    Money coverCharge;
    // What could not be read whole, in Italian, naming the file: the courses' problems and the
    // bill's settings. The owner is told before anything is printed.
    QStringList problems;
};

MenuContent readMenuContent(const QString &programFolder);

// The course's heading on the menu and the register: "Primi piatti", "Secondi di pesce".
QString menuCourseTitle(const CourseCategory &category);
// A list's price as the menu shows it: "€ 8,50".
QString menuPriceText(const QString &price);
// "Coperto € 2,00 a persona".
QString coverChargeText(const Money &coverCharge);
// What the menu tells of a dish's allergens: "Allergeni: 1, 7, 8", "Senza allergeni" for a dish
// declared free of the fourteen, "allergeni non indicati" for one nobody has looked at.
QString menuAllergenText(const MenuDish &dish);
// The dish's name as the menu shows it: with " *" when it is made with a frozen product.
QString menuDishName(const MenuDish &dish);
// "Pagina 2 di 3".
QString menuPageText(int number, int count);
// Whether the course has anything to show on the menu (the register shows the dishes only
// the allergen file keeps as well).
bool hasMenuDishes(const MenuCourse &course);

inline constexpr QStringView kNoAllergensText = QStringView(u"Senza allergeni");
// The legend's title and its closing line, on every page of the menu and on its web page.
inline constexpr QStringView kLegendTitle = QStringView(u"Allergeni (Reg. UE 1169/2011)");
inline constexpr QStringView kAskTheStaffText =
    QStringView(u"Per ogni informazione sugli allergeni rivolgersi al personale di sala.");

} // namespace brisella
