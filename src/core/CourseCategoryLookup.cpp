#include "core/CourseCategoryLookup.h"

#include "core/ArchiveReader.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/TextFile.h"

namespace brisella {

namespace {

// The name of the category's price list without "Listino_" and ".lst": "Secondi Carne"
// says more in a table than the key "Carne".
QString categoryName(const CourseCategory &category)
{
    QString name = category.priceListFile;
    name.remove(QStringLiteral("Listino_")).chop(4);
    return name.replace(u'_', u' ');
}

} // namespace

CourseCategoryLookup CourseCategoryLookup::fromFolder(const QString &programFolder)
{
    CourseCategoryLookup lookup;
    const auto categories = courseCategories();
    // The lists lie in one folder: read through one reader, which gives readListFileChecked's
    // answers with the folder opened once.
    const ArchiveReader reader(programFolder);
    for (int index = 0; index < static_cast<int>(categories.size()); ++index) {
        const CourseCategory &category = categories[static_cast<std::size_t>(index)];
        const TextFileRead read = reader.readLines(category.priceListFile);
        if (read.status == FileReadStatus::Unreadable || read.status == FileReadStatus::TooBig || read.cutAtNul)
            lookup.m_unreadableLists.append(category.priceListFile);
        for (const QString &line : read.lines) {
            const QString dish = priceListLineName(line);
            if (!dish.isEmpty() && !lookup.m_categoryOfDish.contains(dish))
                lookup.m_categoryOfDish.insert(dish, index);
        }
    }
    return lookup;
}

QString CourseCategoryLookup::categoryOf(const QString &dish) const
{
    const auto found = m_categoryOfDish.constFind(dish);
    if (found == m_categoryOfDish.constEnd())
        return kOtherCourseCategory.toString();
    return categoryName(courseCategories()[static_cast<std::size_t>(*found)]);
}

QString CourseCategoryLookup::keyOf(const QString &dish) const
{
    const auto found = m_categoryOfDish.constFind(dish);
    return found == m_categoryOfDish.constEnd() ? QString() : courseCategories()[static_cast<std::size_t>(*found)].key;
}

QStringList CourseCategoryLookup::categoryNames()
{
    QStringList names;
    for (const CourseCategory &category : courseCategories())
        names.append(categoryName(category));
    names.append(kOtherCourseCategory.toString());
    return names;
}

} // namespace brisella
