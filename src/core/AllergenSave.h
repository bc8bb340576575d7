#pragma once

#include "core/AllergenFile.h"
#include "core/Allergens.h"
#include "core/ListFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// A price list and its allergen file are saved as one: both or neither. Each is merged
// with another till's save as a list is (the allergen lines name their dish in the same 50
// characters as the price-list lines do), the allergen file is written first, and if the
// list then cannot be written the allergen file is put back as it was.
namespace brisella {

// The allergen file as a price-list screen opened it, with the version its lines come from.
struct OpenedAllergenFile
{
    AllergenFileRead table;
    ListFileVersion version;
};

OpenedAllergenFile openAllergenFile(const QString &path);

// The allergens a price-list screen has set, by dish name (trimmed): nothing for a dish whose
// allergens it made "non indicati" again.
using AllergenEdits = QHash<QString, std::optional<DishAllergens>>;

// The allergen file's lines after a price-list screen's edits, sorted as the list is:
//  - the line of a dish that was in the list when the screen opened and is no longer in it
//    goes (a dish removed and added again is still in the list: it keeps its line);
//  - the dishes the screen edited and that are in its list get their new line, or lose it;
//  - every other line stays as it was read: the dishes of lines the list does not hold
//    (another till's, or a list rewritten by a till that knows nothing of allergens), the
//    lines that cannot be read and a dish's second line.
QStringList editAllergenLines(const QStringList &openedLines, const QStringList &openedList,
                              const QStringList &editedList, const AllergenEdits &edits);

struct PriceListSave
{
    QString listPath;
    ListFileVersion listVersion;
    QStringList listOpened;
    QStringList listEdited;

    QString allergensPath;
    ListFileVersion allergensVersion;
    QStringList allergensOpened;
    QStringList allergensEdited;
};

struct PriceListSaveOutcome
{
    ListSaveStatus list = ListSaveStatus::Unchanged;
    // Unchanged as well when the screen changed no allergen line: the file is not touched.
    ListSaveStatus allergens = ListSaveStatus::Unchanged;

    // Whether both files now hold what they should; false when either was kept as it was
    // (not replaced, declined or failed), and then neither was changed.
    bool done() const;
};

// Writes the allergen file only when its lines changed (an untouched screen never creates an
// empty one). The questions of each file are asked before anything is written.
PriceListSaveOutcome savePriceListWithAllergens(const PriceListSave &save, const ListSaveQuestions &listQuestions,
                                                const ListSaveQuestions &allergenQuestions);

} // namespace brisella
