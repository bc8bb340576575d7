#pragma once

#include "core/SafeFile.h"
#include "core/TextFile.h"

#include <QString>

#include <memory>

// The one reader of the archive's files for a pass over many of them (the takings of a
// period, the dish search): the same answers as readDataFile and readTextFile give for each
// name in the folder, with the folder opened once instead of once per file.
//
// What each file costs, beside the floor of a bare open, read to the end and close (four
// calls to the system), and which rule of the shared folder it keeps:
//  - the open follows no link (a link is left to readDataFile, which follows it only to a
//    file of the same folder: nothing outside the folder is read) and cannot block on a FIFO
//    or a device;
//  - one look at what was opened (fstat): only a plain file is read, and one bigger than the
//    limit is refused before a byte of it is read;
//  - one read of a byte more than the file's size, which ends a file that did not grow
//    without asking again; a file that grew is read on to its end.
// That is four calls too. The safe reader's own path per file also opens the folder and looks
// at the name before opening it (two more calls, and the path taken apart each time): here
// the folder is opened once, and a name that is not a plain file is told by the look at what
// was opened. A missing name (a save under way on a share) and every case the quick path does
// not settle go to readDataFile, which waits briefly for a file being saved.
namespace brisella {

class ArchiveReader
{
public:
    explicit ArchiveReader(QString programFolder);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // The bytes of the file fileName (a name in the folder, as the listing gives it).
    FileReadResult readBytes(const QString &fileName, qint64 maxBytes = kMaxDataFileBytes) const;
    // The same into bytes, whose room is used again from file to file; bytes holds the file
    // only when it was read.
    FileReadStatus readBytes(const QString &fileName, QByteArray &bytes, qint64 maxBytes = kMaxDataFileBytes) const;
    // Its trimmed lines, as readArchiveFileChecked gives them.
    TextFileRead readLines(const QString &fileName) const;

private:
    QString m_folder;
    int m_folderFd = -1;
};

} // namespace brisella
