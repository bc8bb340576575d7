#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace brisella {

// The course category of a dish that no current price list holds.
inline constexpr QStringView kOtherCourseCategory = QStringView(u"Altro");

// The category of each dish by the folder's current price lists: the first category, in
// the fixed order of the twelve, whose list holds a course of exactly that name; Altro when
// none does. Each list is read once, when the lookup is made.
class CourseCategoryLookup
{
public:
    static CourseCategoryLookup fromFolder(const QString &programFolder);

    // The category's name as shown ("Secondi Carne"), or kOtherCourseCategory.
    QString categoryOf(const QString &dish) const;
    // The key of the category ("Pizze"); empty when no current price list holds the dish.
    QString keyOf(const QString &dish) const;
    // The shown names of the twelve categories in their fixed order, then Altro.
    static QStringList categoryNames();
    // Price lists that are there but could not be read whole: their dishes count as Altro.
    const QStringList &unreadableLists() const { return m_unreadableLists; }

private:
    QHash<QString, int> m_categoryOfDish;
    QStringList m_unreadableLists;
};

} // namespace brisella
