#pragma once

#include "core/SafeFile.h"
#include "core/TextFile.h"

#include <QString>

#include <memory>

// The one reader of the archive's files for a pass over many of them (the takings of a
// period, the dish search): the same answers as readDataFile and readTextFile give for each
// name in the folder, with the folder opened once instead of once per file.
//
// What each file still costs, and why, beside the floor of a bare open, read and close:
//  - a look at the name without following it (fstatat), before anything is opened: only a
//    plain file is ever opened, never a FIFO or a device, and one bigger than the limit is
//    refused unread;
//  - the open itself does not follow a link and cannot block, and a look at what was opened
//    (fstat): the name may have been swapped since the first look;
//  - the read goes on to the end of the file, as a file may have grown since.
// A link, a missing name (a save under way on a share) and every other case the fast path
// does not settle go to readDataFile, which follows a link only to a file of the same folder
// and waits briefly for a file being saved.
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
    // Its trimmed lines, as readArchiveFileChecked gives them.
    TextFileRead readLines(const QString &fileName) const;

private:
    QString m_folder;
    int m_folderFd = -1;
};

} // namespace brisella
