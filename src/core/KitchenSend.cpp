/*
 * Follows which lines of an order the kitchen already has, so that a later send can tell only what
 * changed. Each screen row is mirrored by a Line with an id, a course and a sent flag, and a note
 * holds the id of the dish line above it. A sent line that is deleted waits in m_deleted until a
 * send that takes its department; adding an identical line again brings it back as sent. changes
 * and hasChangesSinceSend read this state through a LineFilter, and recordSend marks what a send
 * took.
 */
#include "core/KitchenSend.h"

#include "core/BillLines.h"
#include "core/Order.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

namespace {

bool isBillLine(const OrderLine &line)
{
    return !reservedLineName(line).isEmpty();
}

// What a filter is asked about the persons at the table: they are the Coperto line's.
const OrderLine &coverLineForFilters()
{
    // Filters are asked about it with an empty course, so each filter decides by itself which
    // departments are told the persons.
    static const OrderLine line = OrderLine::dish(u"1", kCoverLineName, u"0,00");
    return line;
}

} // namespace

KitchenSendTracker::LineFilter KitchenSendTracker::everyLine()
{
    return [](const OrderLine &, const QString &) { return true; };
}

KitchenSendTracker::LineId KitchenSendTracker::insertLine(qsizetype row, const OrderLine &line, const QString &course)
{
    // A row out of range appends the line at the end.
    if (row < 0 || row > m_lines.size())
        row = m_lines.size();
    Line added;
    added.line = line;
    added.course = course;
    if (line.isKitchenNote()) {
        // A note takes the id and course of the nearest non-note line above it; with no such line
        // it keeps dish 0 and the course it was given.
        for (qsizetype above = row - 1; above >= 0; --above) {
            if (!m_lines[above].line.isKitchenNote()) {
                added.dish = m_lines[above].id;
                added.course = m_lines[above].course;
                break;
            }
        }
    }
    // Deleted by mistake and added again: the kitchen still has it, so it is neither new nor
    // cancelled.
    for (qsizetype i = 0; i < m_deleted.size(); ++i) {
        const Line &deleted = m_deleted[i].line;
        // A deleted note comes back only under the same dish; a dish line needs only the same
        // text.
        if (deleted.line == added.line && (!line.isKitchenNote() || deleted.dish == added.dish)) {
            added.id = deleted.id;
            added.sent = true;
            // A revived line keeps its old course when it was given none.
            if (added.course.isEmpty())
                added.course = deleted.course;
            m_deleted.removeAt(i);
            break;
        }
    }
    // An id of 0 here means nothing was revived, so a new id is drawn.
    if (added.id == 0)
        added.id = m_nextId++;
    m_lines.insert(row, added);
    return added.id;
}

void KitchenSendTracker::removeLine(qsizetype row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    const Line line = m_lines.takeAt(row);
    // The bill's lines are not the kitchen's to cancel: a change of the persons is told as such.
    if (!line.sent || isBillLine(line.line))
        return;
    // Of two identical lines the kitchen has one: whichever of them goes, the one left is it.
    for (Line &heir : m_lines) {
        // Example: of two "1 Acqua" lines, the first sent and the second not, deleting the first
        // makes the second sent, so nothing is cancelled and nothing is new. Notes, on screen or
        // deleted, that pointed at the removed id now point at the heir.
        if (!heir.sent && heir.line == line.line && heir.dish == line.dish) {
            heir.sent = true;
            for (Line &other : m_lines) {
                if (other.dish == line.id)
                    other.dish = heir.id;
            }
            for (Deleted &deleted : m_deleted) {
                if (deleted.line.dish == line.id)
                    deleted.line.dish = heir.id;
            }
            return;
        }
    }
    // A note keeps its dish's text, so its cancellation can name the dish even once the dish is
    // gone.
    m_deleted.append(Deleted{line, line.line.isKitchenNote() ? dishItemOf(line.dish) : QString()});
}

void KitchenSendTracker::reset()
{
    m_lines.clear();
    m_deleted.clear();
    m_hasBeenSent = false;
    m_sentTable.clear();
    m_sentTime.clear();
    m_sentCovers = 0;
}

void KitchenSendTracker::findCourses(const std::function<QString(const QString &dishName)> &courseOfDish)
{
    // Only empty courses are filled, and only for dishes; bill lines get none.
    const auto findDishCourse = [&courseOfDish](Line &line) {
        if (line.course.isEmpty() && !line.line.isKitchenNote() && !isBillLine(line.line))
            line.course = courseOfDish(line.line.name().toString());
    };
    for (Line &line : m_lines)
        findDishCourse(line);
    for (Deleted &deleted : m_deleted)
        findDishCourse(deleted.line);
    // A second pass, run once every dish has its course, so each note can copy its dish's course,
    // even from a deleted dish.
    const auto followDish = [this](Line &line) {
        if (line.line.isKitchenNote() && line.course.isEmpty()) {
            if (const Line *dish = findLine(line.dish))
                line.course = dish->course;
        }
    };
    for (Line &line : m_lines)
        followDish(line);
    for (Deleted &deleted : m_deleted)
        followDish(deleted.line);
}

QString KitchenSendTracker::courseAt(qsizetype row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines[row].course : QString();
}

OrderLines KitchenSendTracker::orderLines(const LineFilter &filter) const
{
    OrderLines lines;
    for (const Line &line : m_lines) {
        if (takes(filter, line))
            lines.append(line.line);
    }
    return lines;
}

OrderLines KitchenSendTracker::orderLines() const
{
    OrderLines lines;
    lines.reserve(m_lines.size());
    for (const Line &line : m_lines)
        lines.append(line.line);
    return lines;
}

QStringList KitchenSendTracker::lines() const
{
    return orderLineTexts(orderLines());
}

KitchenSendTracker::LineId KitchenSendTracker::lineId(qsizetype row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines[row].id : 0;
}

qsizetype KitchenSendTracker::rowOf(LineId id) const
{
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
        if (m_lines[row].id == id)
            return row;
    }
    return -1;
}

bool KitchenSendTracker::isSent(qsizetype row) const
{
    return row >= 0 && row < m_lines.size() && m_lines[row].sent;
}

bool KitchenSendTracker::hasChangesSinceSend(const LineFilter &filter) const
{
    // The persons count as a change only for a filter that takes the cover line.
    if (filter(coverLineForFilters(), QString()) && covers() != m_sentCovers)
        return true;
    for (const Deleted &deleted : m_deleted) {
        if (takes(filter, deleted.line))
            return true;
    }
    for (const Line &line : m_lines) {
        // Bill lines never count here: Sconto and Servizio stay unsent even after a send, and the
        // persons are judged by their count above.
        if (!line.sent && !isBillLine(line.line) && takes(filter, line))
            return true;
    }
    return false;
}

qint64 KitchenSendTracker::covers() const
{
    return coverPersons(orderLines());
}

bool KitchenSendTracker::isWhollyCancelled() const
{
    if (!m_hasBeenSent || m_deleted.isEmpty())
        return false;
    // True once something sent has been deleted and only bill lines, or no lines, are left.
    return std::all_of(m_lines.begin(), m_lines.end(), [](const Line &line) { return isBillLine(line.line); });
}

QList<qsizetype> KitchenSendTracker::unsentRows() const
{
    QList<qsizetype> rows;
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
        if (!m_lines[row].sent)
            rows.append(row);
    }
    return rows;
}

QStringList KitchenSendTracker::deletedSentLines() const
{
    QStringList texts;
    for (const Deleted &deleted : m_deleted)
        texts.append(deleted.line.line.text());
    return texts;
}

KitchenChanges KitchenSendTracker::changes(const LineFilter &filter) const
{
    // The notes go with the dish they stand under on the screen, which is what the cashier
    // sees and the kitchen will be told.
    KitchenChanges changes;
    QList<KitchenAddition> groups;
    // One group for each dish, sent or not, in screen order. Each unsent note joins the group of
    // the last dish before it, and notes already sent are skipped.
    for (const Line &line : m_lines) {
        if (isBillLine(line.line) || !takes(filter, line))
            continue;
        if (!line.line.isKitchenNote()) {
            groups.append(KitchenAddition{line.line.quantityAndName().toString(), line.sent, {}});
            continue;
        }
        if (line.sent)
            continue;
        if (groups.isEmpty())
            groups.append(KitchenAddition{QString(), true, {}});
        groups.last().notes.append(line.line.noteText().toString());
    }
    for (KitchenAddition &group : groups) {
        // A sent dish with no new notes is dropped, since it is nothing new; an unsent dish is
        // kept even without notes.
        if (!group.dishSent || !group.notes.isEmpty())
            changes.additions.append(std::move(group));
    }
    for (const Deleted &deleted : m_deleted) {
        const Line &line = deleted.line;
        if (!takes(filter, line))
            continue;
        if (!line.line.isKitchenNote()) {
            changes.cancellations.append(KitchenCancellation{line.line.quantityAndName().toString(), false, {}});
        } else if (line.dish == 0 || !isDeleted(line.dish)) {
            // A note deleted with its dish goes with the dish's cancellation.
            changes.cancellations.append(KitchenCancellation{line.line.noteText().toString(), true, deleted.dishItem});
        }
    }
    // Another department's send tells the persons: this one has them as they were.
    const bool tellsCovers = filter(coverLineForFilters(), QString());
    changes.sentCovers = m_sentCovers;
    // Left at the sent count for a filter that does not take the persons, so those departments see
    // no change.
    changes.covers = tellsCovers ? covers() : m_sentCovers;
    return changes;
}

void KitchenSendTracker::recordSend(QStringView table, QStringView time, const LineFilter &filter)
{
    // The discount and the service are never told: they stay as the cashier put them.
    for (Line &line : m_lines) {
        // Each unsent line the filter takes is marked sent, except Sconto and Servizio, which stay
        // unsent; Coperto is marked sent.
        if (!line.sent && takes(filter, line))
            line.sent =
                reservedLineName(line.line) != kDiscountLineName && reservedLineName(line.line) != kServiceLineName;
    }
    // Deleted lines of these departments have now been told and are dropped; the others wait for
    // their own department's send.
    m_deleted.removeIf([this, &filter](const Deleted &deleted) { return takes(filter, deleted.line); });
    m_hasBeenSent = true;
    // The persons sent change only when this send told them.
    if (filter(coverLineForFilters(), QString()))
        m_sentCovers = covers();
    m_sentTable = trimBlanks(table);
    m_sentTime = trimBlanks(time);
}

bool KitchenSendTracker::isMovedTo(QStringView table) const
{
    // Compared trimmed, as recordSend stored the table; always false before the first send.
    return m_hasBeenSent && trimBlanksView(table) != m_sentTable;
}

QString KitchenSendTracker::dishItemOf(LineId dish) const
{
    const Line *line = findLine(dish);
    return line ? line->line.quantityAndName().toString() : QString();
}

const KitchenSendTracker::Line *KitchenSendTracker::findLine(LineId id) const
{
    if (id == 0)
        return nullptr;
    for (const Line &line : m_lines) {
        if (line.id == id)
            return &line;
    }
    // Deleted lines are searched too, so a note can still name a dish that was deleted.
    for (const Deleted &deleted : m_deleted) {
        if (deleted.line.id == id)
            return &deleted.line;
    }
    return nullptr;
}

bool KitchenSendTracker::isDeleted(LineId id) const
{
    for (const Deleted &deleted : m_deleted) {
        if (deleted.line.id == id)
            return true;
    }
    return false;
}

KitchenSendQuestion kitchenSendQuestion(const KitchenChanges &changes)
{
    const qsizetype added = changes.additions.size();
    const qsizetype cancelled = changes.cancellations.size();
    // The first case that applies wins: additions with cancellations, then additions, then
    // cancellations, then the persons; with nothing to tell, the question is empty.
    if (added > 0 && cancelled > 0)
        return {QStringLiteral("Inviare solo le voci nuove (%1) e le annullate (%2) o tutta la comanda?")
                    .arg(added)
                    .arg(cancelled),
                QStringLiteral("Solo nuove e annullate")};
    if (added > 0)
        return {QStringLiteral("Inviare solo le voci nuove (%1) o tutta la comanda?").arg(added),
                QStringLiteral("Solo le nuove")};
    if (cancelled > 0)
        return {QStringLiteral("Inviare solo le voci annullate (%1) o tutta la comanda?").arg(cancelled),
                QStringLiteral("Solo le annullate")};
    if (changes.coversChanged())
        return {QStringLiteral("Inviare solo la variazione dei coperti o tutta la comanda?"),
                QStringLiteral("Solo i coperti")};
    return {};
}

namespace {

// "hh.mm" of an order time "hh:mm:ss", as the kitchen's messages name an order.
QString hoursAndMinutes(QStringView time)
{
    return Left(trimBlanksView(time), 5).replace(u':', u'.');
}

} // namespace

QString kitchenMovedLine(QStringView sentTable, QStringView time, QStringView newTable)
{
    // Example: table 4 at 12:34:56 moved to 7 reads SPOSTATA: la comanda del tavolo 4 delle 12.34
    // ora è del tavolo 7.
    return QStringLiteral("SPOSTATA: la comanda del tavolo ") + trimBlanks(sentTable) + QStringLiteral(" delle ")
           + hoursAndMinutes(time) + QStringLiteral(" ora è del tavolo ") + trimBlanks(newTable);
}

QString kitchenCancelledMessage(QStringView sentTable, QStringView time)
{
    return QStringLiteral("ANNULLATA: la comanda del tavolo ") + trimBlanks(sentTable) + QStringLiteral(" delle ")
           + hoursAndMinutes(time);
}

} // namespace brisella
