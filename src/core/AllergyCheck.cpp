/*
 * Turns allergen data into the order screens' texts and checks allergy notes against dishes.
 * findAllergyConflicts walks each dish row and its kitchen notes, asking a DishAllergensOfRow
 * callback at most once per dish and only after an allergy note. allergyWarningMessage joins the
 * conflicts into one question. OrderAllergens answers for a dish by finding its course and reading
 * that course's allergen file once, keeping it for later dishes.
 */
#include "core/AllergyCheck.h"

#include "core/CourseCategory.h"
#include "core/KitchenNotes.h"

#include <QSet>

namespace brisella {

namespace {

const QString kFrozenWords = QStringLiteral("* prodotto surgelato");

QString capitalised(QStringView text)
{
    QString words = text.toString();
    // An empty text stays empty rather than indexing a first letter that is not there.
    if (!words.isEmpty())
        words[0] = words.at(0).toUpper();
    return words;
}

QString numberAndName(int number)
{
    return QString::number(number) + u' ' + allergenName(number);
}

QString conflictSentence(const AllergyConflict &conflict)
{
    // An unstated dish gets its own sentence, since nothing can be checked against it.
    if (!conflict.stated)
        return QStringLiteral("«%1»: %2, ma la comanda riporta «%3»; l'allergia non si può verificare.")
            .arg(conflict.dish, kAllergensNotStated.toString(), conflict.note);
    return QStringLiteral("«%1» contiene %2, ma la comanda riporta «%3».")
        .arg(conflict.dish, numberAndName(conflict.allergen), conflict.note);
}

} // namespace

QStringList quickNotesWithAllergies(const QStringList &quickNotes)
{
    QSet<int> held;
    for (const QString &note : quickNotes) {
        if (const std::optional<int> allergen = allergyOfNote(note))
            held.insert(*allergen);
    }
    QStringList notes = quickNotes;
    // The list's notes stay as written; only allergies none of them names are added, so a list
    // holding "allergia: LATTE" gains the other thirteen.
    for (int number = 1; number <= kAllergenCount; ++number) {
        if (!held.contains(number))
            notes.append(allergyNoteText(number));
    }
    return notes;
}

QString allergenNamesText(const std::optional<DishAllergens> &allergens)
{
    if (!allergens)
        return capitalised(kAllergensNotStated);
    QStringList names;
    for (int number : allergens->numbers())
        names.append(numberAndName(number));
    QString text = names.isEmpty() ? QStringLiteral("Allergeni: nessuno dei 14")
                                   : QStringLiteral("Allergeni: ") + names.join(QStringLiteral(", "));
    if (allergens->frozen)
        text += QStringLiteral("; ") + kFrozenWords;
    return text;
}

QString allergenNumbersBadge(const std::optional<DishAllergens> &allergens)
{
    if (!allergens)
        return QStringLiteral("non indicati");
    QStringList numbers;
    for (int number : allergens->numbers())
        numbers.append(QString::number(number));
    QString badge = numbers.isEmpty() ? QStringLiteral("nessuno") : numbers.join(u' ');
    if (allergens->frozen)
        badge += QStringLiteral(" *");
    return badge;
}

QList<AllergyConflict> findAllergyConflicts(const OrderLines &lines, const DishAllergensOfRow &allergensOf)
{
    QList<AllergyConflict> conflicts;
    for (qsizetype dishRow = 0; dishRow < lines.size(); ++dishRow) {
        const OrderLine &dish = lines.at(dishRow);
        if (dish.kind() != OrderLineKind::Dish)
            continue;
        // The outer optional says whether allergensOf was asked yet, the inner whether the dish's
        // allergens are stated; this keeps the question to one per dish however many notes it has.
        std::optional<std::optional<DishAllergens>> allergens; // asked at the first allergy note
        for (qsizetype noteRow : kitchenNoteRowsUnder(lines, dishRow)) {
            const QString note = lines.at(noteRow).noteText().trimmed().toString();
            const std::optional<int> allergen = allergyOfNote(note);
            if (!allergen)
                continue;
            if (!allergens)
                allergens.emplace(allergensOf(dishRow));
            const bool stated = allergens->has_value();
            // A stated dish without that allergen is no conflict; an unstated one always is.
            if (stated && !(*allergens)->has(*allergen))
                continue;
            conflicts.append(AllergyConflict{dishRow, dish.name().trimmed().toString(), note, *allergen, stated});
        }
    }
    return conflicts;
}

QString allergyWarningMessage(const QList<AllergyConflict> &conflicts)
{
    // Two portions of one dish with one allergy are one thing to check, said once.
    QStringList sentences;
    for (const AllergyConflict &conflict : conflicts) {
        const QString sentence = conflictSentence(conflict);
        // Identical sentences come from the same dish, note and allergen on different rows.
        if (!sentences.contains(sentence))
            sentences.append(sentence);
    }
    if (sentences.isEmpty())
        return {};
    const QString question = QStringLiteral("Si vuole continuare comunque?");
    // One sentence stays on a single line; several go one per line between the heading and the
    // question.
    if (sentences.size() == 1)
        return QStringLiteral("Attenzione: ") + sentences.first() + u' ' + question;
    return QStringLiteral("Attenzione:\n") + sentences.join(u'\n') + u'\n' + question;
}

std::optional<DishAllergens> OrderAllergens::of(const QString &courseKey, const QString &dish)
{
    QString key = courseKey;
    // With no course known, the lookup from the program folder is built at the first such dish and
    // reused; a dish no price list names gives nothing.
    if (key.isEmpty()) {
        if (!m_courses)
            m_courses = CourseCategoryLookup::fromFolder(m_programFolder);
        key = m_courses->keyOf(dish);
        if (key.isEmpty())
            return std::nullopt;
    }
    return fileOf(key).find(dish);
}

const AllergenFileRead &OrderAllergens::fileOf(const QString &courseKey)
{
    auto found = m_files.find(courseKey);
    if (found == m_files.end()) {
        const CourseCategory *category = findCourseCategory(courseKey);
        // An unknown course key still gets an entry, an empty table, so find answers nothing and
        // the key is not looked up again.
        found = m_files.insert(courseKey, category ? readAllergenFile(allergensPath(m_programFolder, *category))
                                                   : AllergenFileRead());
    }
    return *found;
}

} // namespace brisella
