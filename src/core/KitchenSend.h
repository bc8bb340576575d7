#pragma once

#include "core/OrderLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// What the kitchen already has of the order on the screen, so that a second "Invia" can send
// only what changed since the last one: the dishes and notes added, and the sent lines that
// were deleted.
namespace brisella {

// A dish (or a group of notes) to send as an addition.
struct KitchenAddition
{
    QString dish;          // the dish's quantity and name; empty for notes that stand above every dish
    bool dishSent = false; // the kitchen has the dish already: only its notes are new
    QStringList notes;     // the texts of its new notes, in list order
};

// A sent line deleted since the last send.
struct KitchenCancellation
{
    QString item; // the dish's quantity and name, or the note's text
    bool isNote = false;
    QString noteDish; // for a note: its dish's quantity and name, when known
};

struct KitchenChanges
{
    QList<KitchenAddition> additions;         // in list order
    QList<KitchenCancellation> cancellations; // in the order they were deleted
    // The persons at the table (the order's Coperto line) as the kitchen last heard and now.
    qint64 sentCovers = 0;
    qint64 covers = 0;

    bool coversChanged() const { return covers != sentCovers; }
    bool isEmpty() const { return additions.isEmpty() && cancellations.isEmpty() && !coversChanged(); }
};

// The order screen tells the tracker every change of its list of lines, row by row as the
// list shows them, and every send that went out; the tracker gives each line an id that stays
// with it while rows above it come and go, and tells which lines the kitchen has.
//
// The kitchen counts lines, not rows: a sent line deleted and then added again, identical,
// before the next send is the line it already has, which comes back as sent, with its id,
// and is not cancelled; of two identical lines, one sent and one not, deleting either leaves
// the one the kitchen has. A note belongs to the dish above it when it is added; deleting a
// dish together with its notes cancels the dish alone.
//
// The bill's lines (BillLines.h) are no kitchen items. Sconto and Servizio are never told; the
// Coperto line tells the kitchen how many persons sit at the table, so a change of it is told
// as the new count (KitchenChanges::covers), never as a dish cancelled and another added.
//
// Record a send only once it went out: the dispatch screen may be closed without sending.
//
// Each line may know its course (the key of its price list, "Pizze"), so that a send can go
// to the departments one by one: a filter names the lines a send is about, and only those
// turn sent when it went out. A note belongs to its dish's course.
class KitchenSendTracker
{
public:
    using LineId = quint64;
    // Whether a send is about this line: the line, and its course (empty when not known).
    using LineFilter = std::function<bool(const OrderLine &line, const QString &course)>;
    // A filter that takes every line.
    static LineFilter everyLine();

    // A line put at row (0 to lineCount(); a row out of range appends), of a course when it
    // is known (a note takes its dish's). Returns its id.
    LineId insertLine(qsizetype row, const OrderLine &line, const QString &course);
    LineId insertLine(qsizetype row, const OrderLine &line) { return insertLine(row, line, QString()); }
    LineId appendLine(const OrderLine &line, const QString &course = {})
    {
        return insertLine(m_lines.size(), line, course);
    }
    // The same for a line as text.
    LineId insertLine(qsizetype row, const QString &line) { return insertLine(row, OrderLine(line)); }
    LineId appendLine(const QString &line) { return appendLine(OrderLine(line)); }
    // The line at row deleted; a row out of range changes nothing.
    void removeLine(qsizetype row);
    // A new order on the screen: no lines, nothing sent.
    void reset();
    // The lines whose course is not known (read back from a file, typed by hand) get the one
    // courseOfDish names for their dish's name; their notes follow their dish.
    void findCourses(const std::function<QString(const QString &dishName)> &courseOfDish);
    QString courseAt(qsizetype row) const;

    qsizetype lineCount() const { return m_lines.size(); }
    OrderLines orderLines() const;
    // Of the lines, only those the filter takes.
    OrderLines orderLines(const LineFilter &filter) const;
    QStringList lines() const;
    LineId lineId(qsizetype row) const;
    qsizetype rowOf(LineId id) const; // -1 when the line is gone
    // Whether the kitchen has the line at row.
    bool isSent(qsizetype row) const;

    // Whether this order was sent at least once.
    bool hasBeenSent() const { return m_hasBeenSent; }
    // Whether lines were added, or sent lines deleted, since the last send; before the first
    // send, whether the order has lines.
    bool hasChangesSinceSend() const { return hasChangesSinceSend(everyLine()); }
    // The same, of the lines the filter takes; the persons count among the Coperto line's.
    bool hasChangesSinceSend(const LineFilter &filter) const;
    QList<qsizetype> unsentRows() const;
    // The sent lines deleted since the last send, as they stood, in the order they were deleted.
    QStringList deletedSentLines() const;
    // What a send of only the changes carries.
    KitchenChanges changes() const { return changes(everyLine()); }
    KitchenChanges changes(const LineFilter &filter) const;

    // The kitchen got the order, whole or only its changes, under this table and time (as the
    // order screen shows them): from now on it has every line on the screen, and the
    // deletions have been told.
    void recordSend(QStringView table = {}, QStringView time = {}) { recordSend(table, time, everyLine()); }
    // A send that went out for only the lines the filter takes (the departments whose tickets
    // were delivered): the others stay new, and their deletions still to be told.
    void recordSend(QStringView table, QStringView time, const LineFilter &filter);

    // The persons of the order's Coperto line now, and as the kitchen last heard them.
    qint64 covers() const;
    qint64 sentCovers() const { return m_sentCovers; }

    // The table and time of the last send, trimmed: the order as the kitchen knows it.
    QString sentTable() const { return m_sentTable; }
    QString sentTime() const { return m_sentTime; }
    // Whether the order was sent under another table than this one, so that the next send
    // must tell the kitchen that the order moved.
    bool isMovedTo(QStringView table) const;
    // Whether every line the kitchen has was deleted: the next send cancels the whole order.
    bool isWhollyCancelled() const;

private:
    struct Line
    {
        LineId id = 0;
        OrderLine line;
        bool sent = false;
        LineId dish = 0; // for a note: the dish above it when it was added; 0 when none
        QString course;  // the key of its price list; for a note its dish's; empty when not known
    };
    struct Deleted
    {
        Line line;
        QString dishItem; // for a note: its dish's quantity and name when it was deleted
    };

    QString dishItemOf(LineId dish) const;
    const Line *findLine(LineId id) const;
    bool takes(const LineFilter &filter, const Line &line) const { return filter(line.line, line.course); }
    bool isDeleted(LineId id) const;

    QList<Line> m_lines;
    QList<Deleted> m_deleted; // sent lines deleted since the last send
    LineId m_nextId = 1;
    bool m_hasBeenSent = false;
    QString m_sentTable;
    QString m_sentTime;
    qint64 m_sentCovers = 0;
};

// The question of a send that could carry only the changes, and the words of the button that
// sends them, which repeat the question's: "Inviare solo le voci nuove (3) o tutta la
// comanda?" and "Solo le nuove"; the cancelled ones are named too when there are any. Each
// addition counts as one item: a new dish with its notes, or the new notes of a dish already
// sent. A change of the persons alone asks "Inviare solo la variazione dei coperti o tutta la
// comanda?" with "Solo i coperti". Empty texts when nothing changed.
struct KitchenSendQuestion
{
    QString text;
    QString changesButton;
};
KitchenSendQuestion kitchenSendQuestion(const KitchenChanges &changes);

// The first line of a send after the table was corrected, so that the kitchen moves the order
// it has rather than cook a second one: "SPOSTATA: la comanda del tavolo 12 delle 20.15 ora è
// del tavolo 14". sentTable and time are the ones the kitchen got (the time as hh:mm:ss).
QString kitchenMovedLine(QStringView sentTable, QStringView time, QStringView newTable);

// The message of a send after every line the kitchen had was deleted: "ANNULLATA: la comanda
// del tavolo 5 delle 20.15", the table and time the kitchen got.
QString kitchenCancelledMessage(QStringView sentTable, QStringView time);

} // namespace brisella
