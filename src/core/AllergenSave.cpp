/*
 * Saves a price list and its allergen file together. editAllergenLines turns the screen's edits
 * into the allergen file's new lines, keeping the lines the screen does not own.
 * savePriceListWithAllergens plans both files with planListEdits, so every question comes before
 * any write, writes the allergen file first and, if the list then fails, puts the allergen file
 * back from the bytes read just before.
 */
#include "core/AllergenSave.h"

#include "core/SafeFile.h"
#include "core/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace brisella {

namespace {

// Each name is what priceListLineName reads from the trimmed line, the same key the allergen lines
// carry.
QSet<QString> dishNames(const QStringList &priceList)
{
    QSet<QString> names;
    names.reserve(priceList.size());
    for (const QString &line : priceList)
        names.insert(priceListLineName(trimBlanksView(line)));
    return names;
}

bool blocks(ListSaveStatus status)
{
    // These three statuses stop the whole save; any other lets it go on.
    return status == ListSaveStatus::NotReplaced || status == ListSaveStatus::Declined
           || status == ListSaveStatus::Failed;
}

// Puts the allergen file back as it was before this save wrote it: its bytes, or no file.
void restoreAllergenFile(const QString &path, const FileReadResult &before)
{
    if (before.status == FileReadStatus::Read) {
        writeDataFile(path, before.bytes);
        return;
    }
    // Only the plain file this save has just created is removed, never what a link names.
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink())
        QFile::remove(path);
}

} // namespace

OpenedAllergenFile openAllergenFile(const QString &path)
{
    const OpenedListFile opened = openListFile(path);
    return {readAllergenLines(opened.read), opened.version};
}

QStringList editAllergenLines(const QStringList &openedLines, const QStringList &openedList,
                              const QStringList &editedList, const AllergenEdits &edits)
{
    // removed holds the dishes of the opened list that the edited list lacks; a dish deleted and
    // added again is in both, so it is not removed.
    const QSet<QString> inList = dishNames(editedList);
    QSet<QString> removed = dishNames(openedList);
    removed.subtract(inList);

    QStringList lines;
    lines.reserve(openedLines.size() + edits.size());
    QSet<QString> seen;
    for (const QString &line : openedLines) {
        const std::optional<AllergenLine> parsed = line.isEmpty() ? std::nullopt : parseAllergenLine(line);
        // A line that cannot be read, and a dish's second line, are kept as they are: the
        // owner was told of them and may still put them right by hand.
        if (!parsed || seen.contains(parsed->dish)) {
            lines.append(line);
            continue;
        }
        seen.insert(parsed->dish);
        if (removed.contains(parsed->dish))
            continue;
        const auto edit = edits.constFind(parsed->dish);
        // A dish with no edit, or edited but no longer in the list, keeps its line; an edit
        // holding nothing drops the line, leaving the dish not stated.
        if (edit == edits.constEnd() || !inList.contains(parsed->dish))
            lines.append(line);
        else if (edit->has_value())
            lines.append(buildAllergenLine(parsed->dish, **edit));
    }
    // Edited dishes with no line yet get one here; QHash's order does not matter because the lines
    // are sorted next.
    for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit) {
        if (edit->has_value() && !seen.contains(edit.key()) && inList.contains(edit.key()))
            lines.append(buildAllergenLine(edit.key(), **edit));
    }
    sortListEntries(lines);
    return lines;
}

bool PriceListSaveOutcome::done() const
{
    return !blocks(list) && !blocks(allergens);
}

PriceListSaveOutcome savePriceListWithAllergens(const PriceListSave &save, const ListSaveQuestions &listQuestions,
                                                const ListSaveQuestions &allergenQuestions)
{
    PriceListSaveOutcome outcome;
    const ListSavePlan list = planListEdits(save.listPath, save.listVersion, save.listOpened, save.listEdited,
                                            ListKind::PriceList, listQuestions);
    outcome.list = list.status;
    if (blocks(list.status))
        return outcome;

    ListSavePlan allergens;
    // When the allergen lines are unchanged, planListEdits is not called for that file, so no
    // question is asked about it and its plan stays default-constructed.
    if (!sameListEntries(save.allergensOpened, save.allergensEdited)) {
        allergens = planListEdits(save.allergensPath, save.allergensVersion, save.allergensOpened, save.allergensEdited,
                                  ListKind::PriceList, allergenQuestions);
        outcome.allergens = allergens.status;
        if (blocks(allergens.status))
            return outcome;
    }

    FileReadResult before;
    if (allergens.writes()) {
        // The current bytes are read before writing so they can be put back; a file that cannot be
        // read whole could not be restored, so nothing is written and the save reports
        // NotReplaced.
        before = readDataFile(save.allergensPath);
        if (before.status == FileReadStatus::Unreadable || before.status == FileReadStatus::TooBig) {
            outcome.allergens = ListSaveStatus::NotReplaced;
            return outcome;
        }
        if (!writeListFile(save.allergensPath, allergens.lines)) {
            outcome.allergens = ListSaveStatus::Failed;
            return outcome;
        }
    }
    // The list is written second: if it fails, the allergen file written above is restored, so
    // neither file keeps a half-done save.
    if (list.writes() && !writeListFile(save.listPath, list.lines)) {
        outcome.list = ListSaveStatus::Failed;
        if (allergens.writes())
            restoreAllergenFile(save.allergensPath, before);
    }
    return outcome;
}

} // namespace brisella
