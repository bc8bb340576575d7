#include "core/SafeFile.h"

#include "core/SafeFileDetail.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The writing half of the safe file rules on POSIX systems (SafeFile.h), and the sweep of
// what an interrupted save left.
namespace brisella {

using detail::Fd;
using detail::resolve;
using detail::Target;
using detail::Where;

namespace {

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// Write protection as Windows and a Samba share know it, the owner's write bit, holds for
// every user, root included; besides, the file's permissions must let this user write it,
// since replacing by rename needs only the folder's permission.
bool writeProtected(const Target &target)
{
    if ((target.st.st_mode & S_IWUSR) == 0)
        return true;
    return ::geteuid() != 0 && ::faccessat(target.folder.get(), target.leaf.constData(), W_OK, AT_EACCESS) != 0;
}

QString systemReason()
{
    return qt_error_string(errno);
}

FileWriteResult failed(QString reason)
{
    return {FileWriteStatus::Failed, std::move(reason)};
}

FileWriteResult failedErrno()
{
    return failed(systemReason());
}

enum class Claim { Done, Taken, Failed };

// Puts the complete temporary file under the target name only if that name is free, so
// that two tills racing for one name cannot both win.
Claim claimName(int folder, const char *temp, const char *leaf)
{
    if (::linkat(folder, temp, folder, leaf, 0) == 0) {
        ::unlinkat(folder, temp, 0);
        return Claim::Done;
    }
    if (errno == EEXIST)
        return Claim::Taken;
#ifdef RENAME_NOREPLACE
    // Some file systems (network shares among them) have no hard links.
    if (::renameat2(folder, temp, folder, leaf, RENAME_NOREPLACE) == 0)
        return Claim::Done;
    if (errno == EEXIST)
        return Claim::Taken;
#endif
    // Last resort: reserve the name with an exclusive create, which every file system
    // with Windows or POSIX semantics makes atomic, then put the content in place.
    const int fd = ::openat(folder, leaf, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Claim::Taken : Claim::Failed;
    ::close(fd);
    if (::renameat(folder, temp, folder, leaf) == 0)
        return Claim::Done;
    ::unlinkat(folder, leaf, 0);
    return Claim::Failed;
}

// The new file takes what the replaced one had, or what the folder's group needs.
void keepOwnerAndMode(int fd, int folder, const Target &target, bool replacing)
{
    if (replacing) {
        // Keep the owner where allowed (root), else at least the group, then the mode,
        // which a change of owner may have cut down. A share that allows neither keeps
        // its own rules for new files; the save goes on.
        if (::fchown(fd, ::geteuid() == 0 ? target.st.st_uid : static_cast<uid_t>(-1), target.st.st_gid) != 0
            && ::geteuid() == 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), target.st.st_gid);
        (void)::fchmod(fd, target.st.st_mode & 07777);
    } else {
        // A folder that its group may write is shared by the accounts of that group (usually
        // setgid too, so that new files take its group): a file made here must be theirs to
        // save as well, whatever this account's umask, or the next till's save of it fails.
        struct stat home
        {};
        struct stat made
        {};
        if (::fstat(folder, &home) == 0 && (home.st_mode & S_IWGRP) != 0 && ::fstat(fd, &made) == 0)
            (void)::fchmod(fd, (made.st_mode & 07777) | S_IRGRP | S_IWGRP);
    }
}

// Gives the complete temporary file the target's name: a new file only while the name is
// free, a replacement atomically. The temporary file goes on failure.
FileWriteResult putInPlace(int folder, const QByteArray &temp, const QByteArray &leaf, FileWriteMode mode)
{
    FileWriteResult result{FileWriteStatus::Written, {}};
    if (mode == FileWriteMode::CreateNew) {
        switch (claimName(folder, temp.constData(), leaf.constData())) {
        case Claim::Done:
            break;
        case Claim::Taken:
            result.status = FileWriteStatus::NameTaken;
            break;
        case Claim::Failed:
            result = failedErrno();
            break;
        }
    } else if (::renameat(folder, temp.constData(), folder, leaf.constData()) != 0) {
        result = failedErrno();
    }
    if (!result.written())
        ::unlinkat(folder, temp.constData(), 0);
    return result;
}

} // namespace

FileWriteResult writeDataFile(const QString &path, QByteArrayView bytes, FileWriteMode mode)
{
    Target target;
    resolve(path, target);
    if (!target.folder.valid())
        return failed(QStringLiteral("the folder cannot be opened"));
    switch (target.where) {
    case Where::Missing:
        break;
    case Where::Regular:
        if (mode == FileWriteMode::CreateNew)
            return {FileWriteStatus::NameTaken, {}};
        if (writeProtected(target))
            return failed(QStringLiteral("the file is write-protected"));
        break;
    case Where::Other:
        // A folder, FIFO or device of that name: for a new name it is simply taken.
        if (mode == FileWriteMode::CreateNew)
            return {FileWriteStatus::NameTaken, {}};
        return failed(QStringLiteral("the name belongs to something that is not a plain file"));
    case Where::OutOfFolder:
        return failed(QStringLiteral("the name leads out of its folder through a link"));
    case Where::Error:
        return failed(QStringLiteral("the file cannot be examined"));
    }
    const int folder = target.folder.get();
    const bool replacing = target.where == Where::Regular;

    QByteArray temp;
    Fd fd;
    for (int attempt = 0; attempt < 16 && !fd.valid(); ++attempt) {
        // The name that tells readers which file is being saved, unless another save of the
        // same file holds it (or a crash left it): then any free name of the pattern.
        temp = attempt == 0 ? detail::savingTempName(target.leaf) : QFile::encodeName(newDataTempFileName());
        // The usual mode (0666 less the umask); a replacement then takes the mode of the
        // file it replaces, below.
        fd.reset(::openat(folder, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.valid() && errno != EEXIST)
            return failedErrno();
    }
    if (!fd.valid())
        return failed(QStringLiteral("no temporary file could be created"));

    bool ok = writeAll(fd.get(), bytes);
    QString reason = ok ? QString() : systemReason();
    if (ok)
        keepOwnerAndMode(fd.get(), folder, target, replacing);
    // On disk before it gets the name: after a power cut the name holds the old or the
    // new content, never an empty file. (A file system that cannot flush says so, and the
    // save goes on there.)
    if (ok && !(::fsync(fd.get()) == 0 || errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        ok = false;
        reason = systemReason();
    }
    if (!fd.close() && ok) {
        ok = false;
        reason = systemReason();
    }
    if (!ok) {
        ::unlinkat(folder, temp.constData(), 0);
        return failed(reason);
    }

    const FileWriteResult result = putInPlace(folder, temp, target.leaf, mode);
    if (!result.written())
        return result;
    // The rename itself reaches the disk with the folder; a share may not offer this.
    (void)::fsync(folder);
    return result;
}

int removeStaleTempFiles(const QString &folderPath, std::chrono::seconds minAge)
{
    Fd folder(::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return 0;
    const QStringList names = QDir(folderPath).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    for (const QString &name : names) {
        if (!isDataTempFileName(name))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        struct stat st
        {};
        if (::fstatat(folder.get(), encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime < minAge.count())
            continue;
        if (::unlinkat(folder.get(), encoded.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace brisella

#endif
