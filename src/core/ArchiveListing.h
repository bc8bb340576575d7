#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one lister of the archive: the ".eur" entries directly in the program folder (never in
// its subfolders), the extension matched without regard to case, as on Windows. Nothing is
// opened: the folder's entries are read as they are, and an entry is examined only when the
// folder does not tell its kind (a link, or a file system that keeps no kinds).
namespace brisella {

// What the two callers need, and nothing more.
enum class ArchiveListing {
    // The archive browser: what it can show and open, the plain files and the links that lead
    // to one, sorted by sortArchiveFiles.
    NewestFirst,
    // The takings, which pick a period's names and sort those alone: every entry but a folder,
    // unsorted. A link that leads nowhere, a FIFO or a device named ".eur" comes too, so that
    // the summary names it as a file it could not read instead of leaving an order out unseen.
    EveryEntryUnsorted,
};

// The names without folder; none for a folder that is missing or cannot be read.
QStringList listArchiveNames(const QString &programFolder, ArchiveListing listing);

// Newest order first, by the date and time its name carries (the digits as they stand, a day
// that does not exist included); orders of the same second in list order of their names.
// Names of another pattern come last, in list order.
void sortArchiveFiles(QStringList &fileNames);

enum class DeleteArchiveResult {
    Deleted,
    Missing, // no such file any more (someone else deleted it)
    Failed,  // the file is there and stays: write-protected, in use, or the folder refuses
};

// Deletes one archive file of the folder. A name that is not a bare ".eur" file name is
// refused (Failed) without touching anything. A write-protected file is never deleted, on
// any system, as Windows refuses to delete it.
DeleteArchiveResult deleteArchiveFile(const QString &programFolder, QStringView fileName);

} // namespace brisella
