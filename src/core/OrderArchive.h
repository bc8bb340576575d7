#pragma once

#include "core/ArchiveListing.h"
#include "core/ArchiveName.h"
#include "core/Order.h"
#include "core/TextFile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// The archive of saved orders: one ".eur" file per order directly in the program
// folder, the header in the file name, the order lines as content.
namespace brisella {

inline constexpr QStringView kSaveNeedsTableMessage =
    QStringView(u"Attenzione: per salvare la comanda è necessario indicare il numero o nome del tavolo.");
inline constexpr QStringView kSaveNeedsLinesMessage =
    QStringView(u"Attenzione: per salvare la comanda è necessario indicare almeno una portata.");
inline constexpr QStringView kSaveSucceededMessage = QStringView(u"Comanda salvata con successo.");
inline constexpr QStringView kSaveFailedMessage =
    QStringView(u"Attenzione: il sistema non permette di salvare i dati.\n\r\n\r"
                u"Accertarsi di possedere i privilegi di amministratore sul proprio computer.");

// "Comanda al tavolo <table> del giorno dd.mm.yyyy alle ore hh.mm.ss.eur", from
// the trimmed table and the date and time texts cut at their fixed positions.
QString archiveFileName(const OrderHeader &header);

// The characters no Windows file name may hold.
inline constexpr QStringView kFileNameForbiddenCharacters = QStringView(u"\\/:*?\"<>|");

// False when the table holds a character no Windows file name may hold
// (\ / : * ? " < > |), a control character, or an invisible format character (a
// direction override would make the archive list show the name reversed): such an order
// cannot be archived, whichever system the till runs on, so archives stay exchangeable.
bool isValidTableName(QStringView table);
// The characters that make a table name invalid, each once, in order of appearance.
QString refusedTableNameCharacters(QStringView table);

// Refusing a table name when it is added to the table list, naming the characters.
QString tableNameRefusedMessage(QStringView refused);
// Refusing to save an order whose table name cannot stand in the archive file name.
QString saveRefusedForTableMessage(QStringView refused);

// The header carried by an archive file name as its digits stand (parseArchiveName
// gives the order, a real day and time), or nothing when the name is not of the
// archive's pattern.
std::optional<OrderHeader> parseArchiveFileName(QStringView fileName);

enum class SaveOrderResult {
    Saved,
    MissingTable, // the trimmed table is empty (checked first)
    NoLines,      // the order has no lines
    Failed,       // the table cannot stand in a file name, or the file could not be written
};

// The archive file this till last wrote for the order on screen, and the lines it wrote
// there; an empty name before the order's first save. Given by its name alone, the file is
// replaced when the order is saved under it again, and never removed.
struct OwnArchiveFile
{
    OwnArchiveFile() = default;
    // Not explicit: a name alone stands for the file, as the archive's callers have always given it.
    OwnArchiveFile(QString name, QStringList written = {}) : fileName(std::move(name)), lines(std::move(written)) {}

    QString fileName;
    QStringList lines;
};

// What became of the order's previous file when a save went to another name (the table was
// corrected): the order is one file of the archive, never two that the takings would add up.
enum class PreviousArchiveFile {
    None,            // no previous file, or the save replaced it under its own name
    Removed,         // removed after the new file was written
    Gone,            // no longer there (another till's archive browser deleted it)
    ChangedByOthers, // it no longer holds what this till wrote: not this till's to remove, kept
    NotRemovable,    // the system refuses to remove it (write-protected, in use): kept
};

struct OrderSave
{
    SaveOrderResult result = SaveOrderResult::Failed;
    // What the file carries when saved: the header given, or one whose time (and date, at
    // midnight) moved on to the next free second because the name was taken.
    OrderHeader header;
    QString fileName; // the archive name written, without folder
    PreviousArchiveFile previous = PreviousArchiveFile::None;
};

// Writes the lines, CR LF after each, Windows-1252, to the order's archive file.
// own is the file that this till last wrote for the order on screen: only that file is ever
// replaced, atomically. Any other name is created anew and never replaces a file: when
// another till already holds the name (two orders for one table in the same second), the
// next free second is used, the name keeping its pattern. When the order goes to a new name
// (its table was corrected), the own file is removed once the new one is written, and only
// while it still holds, byte for byte, the lines this till wrote there: a file this till did
// not write is never removed. On failure nothing is changed and no partial file is left behind.
OrderSave saveOrder(const QString &programFolder, const OrderHeader &header, const QStringList &lines,
                    const OwnArchiveFile &own = {});

// The same for the order: its header texts and the texts of its lines are what is written.
OrderSave saveOrder(const QString &programFolder, const Order &order, const OwnArchiveFile &own = {});

// The information after a save that moved the order to another table:
// "Comanda spostata dal tavolo Sala2 al tavolo 15."
QString orderMovedMessage(QStringView fromTable, QStringView toTable);
// The warning after a save under the new table that had to leave the previous file in the
// archive, saying why.
QString previousOrderKeptMessage(QStringView fromTable, QStringView toTable, PreviousArchiveFile previous);

// An archive file read as an order's lines, each read from its trimmed text; the status
// tells a missing file from one that cannot be read or is too big.
struct OrderFileRead
{
    FileReadStatus status = FileReadStatus::Missing;
    OrderLines lines;
    bool cutAtNul = false; // read, but a NUL ended the text before the end of the file
};
OrderFileRead readOrderFile(const QString &path);

// The lines of an archive file, each trimmed; an unreadable file gives no lines.
QStringList readArchiveFile(const QString &path);
// The same, telling a missing file from one that cannot be read or is too big.
TextFileRead readArchiveFileChecked(const QString &path);

} // namespace brisella

// Last, so that the names kept for other documents may use every type above.
#include "core/Compatibility.h"
