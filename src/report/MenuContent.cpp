/*
 * Gathers what the menu printouts are made of from the program folder: the catalogue's courses and
 * their problems, the bill settings' heading lines and cover charge. It also holds the small text
 * helpers that the printed menu, its web page and the register share, so the three word dishes,
 * prices and allergens alike.
 */
#include "report/MenuContent.h"

#include "core/BillSettings.h"
#include "core/CourseCategory.h"
#include "core/TextHelpers.h"

#include <QHash>

namespace brisella {

MenuContent readMenuContent(const QString &programFolder)
{
    MenuContent content;
    content.courses = readMenuCatalogue(programFolder);
    // Each course's problems come first, in course order; a settings error follows them.
    for (const MenuCourse &course : std::as_const(content.courses))
        content.problems.append(course.problems);

    QString error;
    BillSettings partial;
    // When the settings cannot be read whole, the error joins the problems and the heading and
    // cover charge come from what readBillSettings left in partial, so the content is filled
    // either way.
    const std::optional<BillSettings> settings = readBillSettings(programFolder, error, &partial);
    if (!settings)
        content.problems.append(error);
    const BillSettings &bill = settings ? *settings : partial;
    for (const QString &line : bill.headingLines) {
        const QString trimmed = trimBlanks(line);
        // A line that trims to nothing, such as "   ", is dropped, so blank settings lines leave
        // no gap under the name.
        if (!trimmed.isEmpty())
            content.headingLines.append(trimmed);
    }
    content.coverCharge = bill.coverCharge;
    return content;
}

QString menuCourseTitle(const CourseCategory &category)
{
    // The price lists' own captions speak to the owner ("Listino prezzi secondi piatti
    // (carne)"); the customers read the usual names of an Italian menu.
    static const QHash<QString, QString> titles = {
        {QStringLiteral("Aperitivi"), QStringLiteral("Aperitivi")},
        {QStringLiteral("Antipasti"), QStringLiteral("Antipasti")},
        {QStringLiteral("Primi"), QStringLiteral("Primi piatti")},
        {QStringLiteral("Carne"), QStringLiteral("Secondi di carne")},
        {QStringLiteral("Pesce"), QStringLiteral("Secondi di pesce")},
        {QStringLiteral("Contorni"), QStringLiteral("Contorni")},
        {QStringLiteral("Pizze"), QStringLiteral("Pizze")},
        {QStringLiteral("Dessert"), QStringLiteral("Dessert")},
        {QStringLiteral("Bevande"), QStringLiteral("Bevande")},
        {QStringLiteral("Vini"), QStringLiteral("Vini")},
        {QStringLiteral("Liquori"), QStringLiteral("Liquori")},
        {QStringLiteral("Caffetteria"), QStringLiteral("Caffetteria")},
    };
    // A key missing from the table is shown as it stands, so a new category still gets a heading.
    return titles.value(category.key, category.key);
}

QString menuPriceText(const QString &price)
{
    return QStringLiteral("\u20AC ") + price;
}

QString coverChargeText(const Money &coverCharge)
{
    return QStringLiteral("Coperto \u20AC ") + coverCharge.centsText() + QStringLiteral(" a persona");
}

QString menuAllergenText(const MenuDish &dish)
{
    // The order matters: no value means nobody stated the allergens, which must not read as "Senza
    // allergeni"; only an explicit empty set gives that text.
    if (!dish.allergens)
        return kAllergensNotStated.toString();
    if (dish.allergens->isNone())
        return kNoAllergensText.toString();
    return QStringLiteral("Allergeni: ") + dish.allergens->numbersText();
}

QString menuDishName(const MenuDish &dish)
{
    // The frozen mark is read only from stated allergens, so a dish whose allergens are not stated
    // never gets " *".
    return dish.allergens && dish.allergens->frozen ? dish.name + QStringLiteral(" *") : dish.name;
}

QString menuPageText(int number, int count)
{
    return QStringLiteral("Pagina %1 di %2").arg(number).arg(count);
}

bool hasMenuDishes(const MenuCourse &course)
{
    // Only the list's dishes count; a course with none gets no heading on the menu or the web
    // page.
    return !course.dishes.isEmpty();
}

} // namespace brisella
