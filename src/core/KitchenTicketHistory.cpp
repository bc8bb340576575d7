/*
 * Keeps the last ticket each department's printer got in one text file in the user's folder, and
 * reads it back for a reprint. Writing one ticket reads the whole file, replaces that department's
 * section and writes every kept section back in department order. Reading opens a fresh ticket at
 * each section header and fills it from the key=value lines that follow. A line no ticket writes
 * drops that department's ticket, and lines before any header are skipped.
 */
#include "core/KitchenTicketHistory.h"

#include "core/TextFile.h"

#include <QDir>

// The file: Windows-1252, CR LF, one section a department ("[Reparto1]") and one
// "key=value" line per field, in the ticket's order:
//     [Reparto2]
//     Reparto=Pizzeria
//     Tavolo=12
//     Ora=20:15
//     Invio=2
//     SoloNuovi=1
//     Cassa=Cassa 1
//     Testa=COPERTI: 4
//     Voce=2   Margherita
//     Nota=ben cotta
//     Annullato=1   Marinara
namespace brisella {

namespace {

QString historyPath(const QString &userConfigFolder)
{
    return QDir(userConfigFolder).filePath(kKitchenTicketHistoryFile.toString());
}

QString sectionOf(int department)
{
    // Sections are numbered from 1 in the file: department 0 is "[Reparto1]".
    return QStringLiteral("[Reparto%1]").arg(department + 1);
}

QStringList sectionLines(int department, const KitchenTicketContent &content)
{
    // The fixed fields come first, then the head lines, then each item followed by its notes,
    // because reading attaches a note to the last item read.
    QStringList lines{sectionOf(department),
                      QStringLiteral("Reparto=") + content.department,
                      QStringLiteral("Tavolo=") + content.table,
                      QStringLiteral("Ora=") + content.time,
                      QStringLiteral("Invio=%1").arg(content.sendNumber),
                      QStringLiteral("SoloNuovi=") + (content.onlyNew ? u'1' : u'0'),
                      QStringLiteral("Cassa=") + content.till};
    for (const QString &head : content.headLines)
        lines.append(QStringLiteral("Testa=") + head);
    for (const KitchenTicketItem &item : content.items) {
        lines.append((item.cancelled ? QStringLiteral("Annullato=") : QStringLiteral("Voce=")) + item.text);
        for (const QString &note : item.notes)
            lines.append(QStringLiteral("Nota=") + note);
    }
    return lines;
}

// One field into the content; false for a line that is no field of a ticket.
bool readField(KitchenTicketContent &content, QStringView key, const QString &value)
{
    if (key == u"Reparto")
        content.department = value;
    else if (key == u"Tavolo")
        content.table = value;
    else if (key == u"Ora")
        content.time = value;
    else if (key == u"Invio")
        content.sendNumber = std::max(1, value.toInt());
    else if (key == u"SoloNuovi")
        content.onlyNew = value == u"1";
    else if (key == u"Cassa")
        content.till = value;
    else if (key == u"Testa")
        content.headLines.append(value);
    else if (key == u"Voce" || key == u"Annullato")
        content.items.append(KitchenTicketItem{value, key == u"Annullato", {}});
    else if (key == u"Nota" && !content.items.isEmpty())
        content.items.last().notes.append(value);
    else
        return false;
    return true;
}

} // namespace

KitchenTicketHistory readKitchenTicketHistory(const QString &userConfigFolder)
{
    KitchenTicketHistory history;
    if (userConfigFolder.isEmpty())
        return history;
    const TextFileRead read = readTextFile(historyPath(userConfigFolder));
    if (read.status != FileReadStatus::Read)
        return history;
    // -1 while no section is open.
    int department = -1;
    for (const QString &line : read.lines) {
        bool known = false;
        for (int index = 0; index < kDepartmentCount; ++index) {
            if (line == sectionOf(index)) {
                department = index;
                // A header met twice starts that ticket over: the later section wins.
                history[static_cast<std::size_t>(index)] = KitchenTicketContent{};
                known = true;
            }
        }
        if (known || department < 0)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        auto &content = history[static_cast<std::size_t>(department)];
        // The key is the text before the first '=', so a value may hold '=' itself: "Nota=a=b"
        // gives the note "a=b". No '=' (-1) or an empty key (0) is no field.
        if (equals <= 0 || !readField(*content, QStringView(line).left(equals), line.mid(equals + 1))) {
            // A line no ticket writes: that department's ticket is not to be trusted.
            content.reset();
            // The rest of the dropped section is skipped until the next header.
            department = -1;
        }
    }
    return history;
}

bool keepKitchenTicket(const QString &userConfigFolder, int department, const KitchenTicketContent &content)
{
    if (userConfigFolder.isEmpty() || department < 0 || department >= kDepartmentCount)
        return false;
    // The other departments' tickets are read first so that they survive the rewrite; one the
    // reading dropped is no longer written.
    KitchenTicketHistory history = readKitchenTicketHistory(userConfigFolder);
    history[static_cast<std::size_t>(department)] = content;
    QStringList lines;
    for (int index = 0; index < kDepartmentCount; ++index) {
        if (const auto &kept = history[static_cast<std::size_t>(index)])
            lines += sectionLines(index, *kept);
    }
    // Creates the folder when missing so that the very first ticket can be kept.
    QDir().mkpath(userConfigFolder);
    return writeTextFile(historyPath(userConfigFolder), lines);
}

} // namespace brisella
