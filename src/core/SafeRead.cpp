#include "core/SafeFile.h"

#include "core/SafeFileDetail.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The reading half of the safe file rules on POSIX systems (SafeFile.h).
namespace brisella {

using detail::Fd;
using detail::resolve;
using detail::Target;
using detail::Where;

namespace {

// One look at the file: Missing also when the name went away between looking and opening.
FileReadResult readDataFileOnce(const QString &path, qint64 maxBytes)
{
    Target target;
    resolve(path, target);
    switch (target.where) {
    case Where::Missing:
        return {FileReadStatus::Missing, {}};
    case Where::Regular:
        break;
    case Where::Other:
    case Where::OutOfFolder:
    case Where::Error:
        return {FileReadStatus::Unreadable, {}};
    }
    if (target.st.st_size > maxBytes)
        return {FileReadStatus::TooBig, {}};
    // Non-blocking and without following a link: should the name have been swapped for a
    // FIFO or a link since it was looked at, the open cannot hang or wander off.
    Fd fd(::openat(target.folder.get(), target.leaf.constData(),
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st
    {};
    if (!fd.valid() && errno == ENOENT)
        return {FileReadStatus::Missing, {}};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {FileReadStatus::Unreadable, {}};
    if (st.st_size > maxBytes)
        return {FileReadStatus::TooBig, {}};
    return detail::readOpenedFile(fd.get(), st.st_size, maxBytes);
}

// True when a save of the file at path is under way, by this program on any till: the
// temporary file it starts with is there and young.
bool saveUnderWay(const QString &path)
{
    const QFileInfo info(path);
    Fd folder(::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st
    {};
    if (!folder.valid()
        || ::fstatat(folder.get(), detail::savingTempName(QFile::encodeName(info.fileName())).constData(), &st,
                     AT_SYMLINK_NOFOLLOW)
               != 0
        || !S_ISREG(st.st_mode))
        return false;
    return std::time(nullptr) - st.st_mtime < kStaleTempAge.count();
}

} // namespace

FileReadResult readDataFile(const QString &path, qint64 maxBytes)
{
    FileReadResult result = readDataFileOnce(path, maxBytes);
    // A network share may replace a file in two steps (remove, then rename), and another
    // till's save can leave the name missing for a moment: a file that another save is
    // putting in place is waited for briefly before it counts as missing. The look after
    // the check catches the save that ended in between.
    const QDeadlineTimer deadline(kVanishedFileWait);
    while (result.status == FileReadStatus::Missing) {
        const bool saving = saveUnderWay(path);
        if (saving)
            QThread::msleep(10);
        result = readDataFileOnce(path, maxBytes);
        if (!saving || deadline.hasExpired())
            break;
    }
    return result;
}

DataFileLookup lookUpDataFile(const QString &path)
{
    Target target;
    resolve(path, target);
    switch (target.where) {
    case Where::Missing:
        return {DataFileKind::Missing, {}};
    case Where::Regular:
        return {DataFileKind::Plain, QFileInfo(path).absoluteDir().filePath(QFile::decodeName(target.leaf))};
    case Where::Other:
    case Where::OutOfFolder:
    case Where::Error:
        break;
    }
    return {DataFileKind::Refused, {}};
}

} // namespace brisella

#endif
