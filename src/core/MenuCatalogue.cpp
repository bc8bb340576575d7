/*
 * Builds each course of the menu from its price list and its allergen file. For every course, both
 * files are read afresh, and any file that is unreadable, too big, cut at a NUL or holding bad
 * allergen lines becomes an Italian message in problems. Each named dish of the list is paired
 * with its allergens looked up by name. Dishes the allergen file holds but the list lacks are kept
 * apart in the allergen file's order. readMenuCatalogue repeats this for each category that
 * courseCategories returns.
 */
#include "core/MenuCatalogue.h"

#include "core/BillLines.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/SafeFile.h"

#include <QFileInfo>
#include <QSet>

namespace brisella {

namespace {

// Why a file the menu is made from was not read whole; empty when it was (or is simply not there).
QString readProblem(const QString &path, const TextFileRead &read)
{
    const QString fileName = QFileInfo(path).fileName();
    // Read and Missing fall through to the NUL check. Unreadable and TooBig return at once, so a
    // file gets at most one message here.
    switch (read.status) {
    case FileReadStatus::Read:
    case FileReadStatus::Missing:
        break;
    case FileReadStatus::Unreadable:
        return QStringLiteral("Attenzione: il file %1 non si può leggere: i suoi piatti non sono compresi.")
            .arg(fileName);
    case FileReadStatus::TooBig:
        return fileTooBigMessage(fileName);
    }
    if (read.cutAtNul)
        return QStringLiteral("Attenzione: il file %1 è danneggiato: si leggono solo le righe prima del punto "
                              "danneggiato.")
            .arg(fileName);
    return {};
}

} // namespace

MenuCourse readMenuCourse(const QString &programFolder, const CourseCategory &category)
{
    MenuCourse course;
    // The course keeps the category's address, so the category must outlive the course.
    course.category = &category;

    const QString listPath = priceListPath(programFolder, category);
    const TextFileRead list = readTextFile(listPath);
    if (const QString problem = readProblem(listPath, list); !problem.isEmpty())
        course.problems.append(problem);

    const QString allergenFilePath = allergensPath(programFolder, category);
    const AllergenFileRead allergens = readAllergenFile(allergenFilePath);
    if (const QString problem = readProblem(allergenFilePath, allergens.read); !problem.isEmpty())
        course.problems.append(problem);
    if (!allergens.badLines.isEmpty())
        course.problems.append(badAllergenLinesMessage(allergensFileName(category), allergens.badLines));

    QSet<QString> listed;
    for (const QString &line : list.lines) {
        const QString name = priceListLineName(line);
        // Reserved bill names never enter listed, so an allergen line for one of them is reported
        // as not in the list.
        if (name.isEmpty() || isReservedLineName(name))
            continue;
        listed.insert(name);
        course.dishes.append({name, priceListLinePrice(line), allergens.find(name)});
    }
    // listed holds only the list's dish names, so an allergen dish absent from it goes to
    // notInList.
    for (const QString &dish : allergens.dishes) {
        if (!listed.contains(dish))
            course.notInList.append({dish, allergens.byDish.value(dish)});
    }
    return course;
}

QList<MenuCourse> readMenuCatalogue(const QString &programFolder)
{
    QList<MenuCourse> courses;
    for (const CourseCategory &category : courseCategories())
        courses.append(readMenuCourse(programFolder, category));
    return courses;
}

} // namespace brisella
