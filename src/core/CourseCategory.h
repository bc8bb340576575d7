#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace brisella {

// One of the twelve fixed course categories: everything a per-category screen,
// file or printout takes from its category.
struct CourseCategory
{
    QString key;            // Aperitivi ... Caffetteria; also names the category's screens and controls
    QString buttonLabel;    // words of the label strip under the category's photo
    QString headerText;     // words of the price-list screen's header picture
    QString priceListFile;  // bare file name in the program folder
    QString listCaption;    // caption of the price-list screen
    QString importCaption;  // caption of the course import screen
    QString printTitle;     // title of the printed price list
    QString orderHint;      // status text of the order screen over the category's pictures
    QString nameLabel;      // label above the name field of the price-list screen
    QString removeHint;     // hint under the list of the price-list screen
    QString noItemMessage;  // warning: entry added without a name
    QString noPriceMessage; // warning: entry added without a price
};

// The twelve categories in their fixed order (left to right, top to bottom on the menus).
std::span<const CourseCategory> courseCategories();

// The category with this key, or nullptr.
const CourseCategory *findCourseCategory(QStringView key);

// Full path of the category's price list inside the program folder.
QString priceListPath(const QString &programFolder, const CourseCategory &category);

} // namespace brisella
