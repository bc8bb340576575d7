#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <chrono>
#include <functional>

class QIODevice;

// The one way every data file of the program folder is read and written. Tills share
// the folder over a network, so the rules here guard what plain file calls would not:
//  - nothing is read or written outside the folder: a symbolic link is followed only
//    while it leads to a file directly in the same folder (however many links deep);
//  - only regular files are opened, and never in a way that can block (a FIFO, a device);
//  - a file bigger than the limit is refused before anything is read;
//  - a write goes to a temporary file of a recognisable name beside the target and is
//    renamed over it only when complete, so every reader sees a whole old or a whole
//    new file, also after a crash or a power cut; the replaced file's write protection
//    is respected (for root too) and its mode and group are kept; a new file in a folder
//    that its group may write (a folder shared by the tills' accounts) is writable by that
//    group too;
//  - a new file can be created exclusively: of two tills racing for one name, one wins
//    and the other is told the name is taken, never overwriting the winner.
namespace brisella {

// Far above any real list, order or settings file (a price list of 10,000 dishes is under
// 1 MB), low enough that a wrong file cannot freeze the till.
inline constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;

// The shown form of the limit, for messages.
inline constexpr QStringView kMaxDataFileText = QStringView(u"16 MB");

// "Attenzione: il file <name> supera i 16 MB e non viene letto.": told when a screen
// meets a file bigger than the limit.
QString fileTooBigMessage(QStringView fileName);

enum class FileReadStatus {
    Read,       // the whole file is in bytes
    Missing,    // there is no such file
    Unreadable, // it is there but cannot be read: permissions, an I/O error, a link that leads out
                // of the folder or nowhere, a folder, a FIFO or a device
    TooBig,     // larger than the limit; nothing was read
};

struct FileReadResult
{
    FileReadStatus status = FileReadStatus::Missing;
    QByteArray bytes;
};

// How long a reader waits for a file that another till's save is putting in place.
inline constexpr std::chrono::milliseconds kVanishedFileWait{500};

// Reads the file at path whole. The folder that holds path is the folder it must stay in.
// A file missing while a save of it is under way (on a share that replaces a file in two
// steps, another till's save leaves the name missing for a moment) is waited for up to
// kVanishedFileWait before it counts as missing.
FileReadResult readDataFile(const QString &path, qint64 maxBytes = kMaxDataFileBytes);

enum class DataFileKind {
    Missing, // there is no such file
    Plain,   // a plain file of the folder, itself or reached through links that stay in it
    Refused, // a link out of the folder or nowhere, a folder, a FIFO, a device, or it cannot be examined
};

struct DataFileLookup
{
    DataFileKind kind = DataFileKind::Missing;
    QString path; // Plain only: the file itself, in the folder, with no link on the way
};

// What the name at path stands for under the rules above, for a file that the program
// hands to another (the user's guide, to the desktop's viewer) rather than reads itself.
DataFileLookup lookUpDataFile(const QString &path);

enum class FileWriteMode {
    Replace,   // the file is created or replaced
    CreateNew, // the file is created only if no file of that name exists, atomically
};

enum class FileWriteStatus {
    Written,
    NameTaken, // CreateNew only: a file of that name exists (perhaps written a moment ago
               // by another till); nothing was changed
    Failed,    // nothing was changed: the folder or a write-protected file refuses, a link
               // leads out of the folder, the disk is full, ...
};

// What a save did, and when nothing was written, why: in the system's own words (for a
// log, a printer's error text or a message's detail), empty when the file was written.
struct FileWriteResult
{
    FileWriteStatus status = FileWriteStatus::Failed;
    QString reason;

    bool written() const { return status == FileWriteStatus::Written; }
    friend bool operator==(const FileWriteResult &result, FileWriteStatus wanted) { return result.status == wanted; }
};

FileWriteResult writeDataFile(const QString &path, QByteArrayView bytes, FileWriteMode mode = FileWriteMode::Replace);

// The one save routine for content made by a writer rather than given as bytes (a PDF, a
// text file): writer puts the whole content into the device it is given, in memory, and
// writeDataFile puts it in place. When the writer returns false or anything on the way
// fails, the previous file (or its absence) is left exactly as it was.
FileWriteResult saveFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &writer,
                                   FileWriteMode mode = FileWriteMode::Replace);

// True for the names of the temporary files the writer makes (".brisella-<random>.tmp").
bool isDataTempFileName(QStringView fileName);

// A fresh name of that pattern, for a file that must be swept away at the next start should
// the program die before removing it.
QString newDataTempFileName();

// The name of that pattern that a save of the file fileName starts with, unless another save
// of it holds the name: its presence tells readers that the file is being saved.
QString savingTempFileName(QStringView fileName);

// Another till may be in the middle of a save: a temporary file younger than this is
// never touched. A save takes well under a second, even of a 16 MB file over a network.
inline constexpr std::chrono::seconds kStaleTempAge{10 * 60};

// Removes the writer's temporary files of the folder that were last changed longer ago
// than minAge: what crashes and power cuts left behind. Only regular files with the names
// isDataTempFileName accepts are removed. Returns how many were removed.
int removeStaleTempFiles(const QString &folder, std::chrono::seconds minAge = kStaleTempAge);

} // namespace brisella
