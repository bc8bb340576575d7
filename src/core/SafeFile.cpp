#include "core/SafeFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brisella {

namespace {

constexpr QStringView kTempPrefix = u".brisella-";
constexpr QStringView kTempSuffix = u".tmp";
constexpr qsizetype kTempRandomLength = 10;

} // namespace

QString newDataTempFileName()
{
    static constexpr char16_t alphabet[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = kTempPrefix.toString();
    for (qsizetype i = 0; i < kTempRandomLength; ++i)
        name.append(QChar(alphabet[QRandomGenerator::system()->bounded(36)]));
    return name + kTempSuffix.toString();
}

namespace {

// The temporary name a save of the file `leaf` tries first: the writer's pattern, its ten
// characters drawn from the name. A reader that finds the file missing can then tell, with
// one look, whether a save of that very file is under way (on a share that replaces a file
// in two steps, the name is briefly missing in the middle of a save).
QByteArray savingTempName(QByteArrayView leaf)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray digest = QCryptographicHash::hash(leaf, QCryptographicHash::Sha256);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | static_cast<unsigned char>(digest[i]);
    QByteArray name = QByteArrayLiteral(".brisella-");
    for (qsizetype i = 0; i < kTempRandomLength; ++i) {
        name.append(alphabet[value % 36]);
        value /= 36;
    }
    return name + QByteArrayLiteral(".tmp");
}

} // namespace

QString savingTempFileName(QStringView fileName)
{
    return QFile::decodeName(savingTempName(QFile::encodeName(fileName.toString())));
}

QString fileTooBigMessage(QStringView fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName.toString() + QStringLiteral(" supera i ")
           + kMaxDataFileText.toString() + QStringLiteral(" e non viene letto.");
}

bool isDataTempFileName(QStringView fileName)
{
    // Only this writer's own pattern: a name like "Listino_Primi.lst.backup" may well be
    // the user's copy, so the "<target>.XXXXXX" names that Qt's save file of earlier
    // versions left are not guessed at.
    static const QRegularExpression ours(QStringLiteral(R"(^\.brisella-[a-z0-9]{10}\.tmp$)"));
    return ours.match(fileName.toString()).hasMatch();
}

#ifdef Q_OS_UNIX

namespace {

// A descriptor closed on every way out.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, reporting whether the close succeeded (a network file may report a
    // failed write only here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

QByteArray realPath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return {};
    return QByteArray(resolved);
}

enum class Where { Missing, Regular, Other, OutOfFolder, Error };

// Where the name of the folder leads, following links only while they stay in the folder.
struct Target
{
    Fd folder;
    QByteArray leaf; // the name in the folder that the name finally stands for
    Where where = Where::Error;
    struct stat st
    {};
};

void resolve(const QString &path, Target &target)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    target.leaf = name;
    target.folder.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder.valid()) {
        // No folder (a share that went away) holds no file either.
        target.where = errno == ENOENT || errno == ENOTDIR ? Where::Missing : Where::Error;
        return;
    }
    if (name.isEmpty() || name == "." || name == "..") {
        target.where = Where::Error;
        return;
    }
    if (::fstatat(target.folder.get(), name.constData(), &target.st, AT_SYMLINK_NOFOLLOW) != 0) {
        target.where = errno == ENOENT ? Where::Missing : Where::Error;
        return;
    }
    if (S_ISLNK(target.st.st_mode)) {
        // A link is followed only to a file directly in this same folder; one that leads
        // elsewhere, nowhere or round in a loop is refused.
        const QByteArray resolved = realPath(folder + '/' + name);
        const QByteArray home = realPath(folder);
        const qsizetype slash = resolved.lastIndexOf('/');
        if (resolved.isEmpty() || home.isEmpty() || slash < 0
            || resolved.first(slash) != (home == "/" ? QByteArray() : home)) {
            target.where = Where::OutOfFolder;
            return;
        }
        target.leaf = resolved.sliced(slash + 1);
        if (::fstatat(target.folder.get(), target.leaf.constData(), &target.st, AT_SYMLINK_NOFOLLOW) != 0) {
            target.where = Where::Error;
            return;
        }
    }
    target.where = S_ISREG(target.st.st_mode) ? Where::Regular : Where::Other;
}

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

} // namespace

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
    // Read whole in one buffer of the file's size. A file that grew since (another till
    // is writing it in place) is read on to its end, but never past the limit.
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype have = 0;
    char more[4096];
    for (;;) {
        const bool inBuffer = have < bytes.size();
        char *into = inBuffer ? bytes.data() + have : more;
        const auto room = static_cast<size_t>(inBuffer ? bytes.size() - have : qsizetype(sizeof more));
        const ssize_t n = ::read(fd.get(), into, room);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return {FileReadStatus::Unreadable, {}};
        if (n == 0)
            break;
        if (!inBuffer)
            bytes.append(more, n);
        have += n;
        if (have > maxBytes)
            return {FileReadStatus::TooBig, {}};
    }
    bytes.truncate(have);
    return {FileReadStatus::Read, bytes};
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
        || ::fstatat(folder.get(), savingTempName(QFile::encodeName(info.fileName())).constData(), &st,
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
        temp = attempt == 0 ? savingTempName(target.leaf) : QFile::encodeName(newDataTempFileName());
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
    if (ok && replacing) {
        // Keep the owner where allowed (root), else at least the group, then the mode,
        // which a change of owner may have cut down. A share that allows neither keeps
        // its own rules for new files; the save goes on.
        if (::fchown(fd.get(), ::geteuid() == 0 ? target.st.st_uid : static_cast<uid_t>(-1), target.st.st_gid) != 0
            && ::geteuid() == 0)
            (void)::fchown(fd.get(), static_cast<uid_t>(-1), target.st.st_gid);
        (void)::fchmod(fd.get(), target.st.st_mode & 07777);
    } else if (ok) {
        // A folder that its group may write is shared by the accounts of that group (usually
        // setgid too, so that new files take its group): a file made here must be theirs to
        // save as well, whatever this account's umask, or the next till's save of it fails.
        struct stat home
        {};
        struct stat made
        {};
        if (::fstat(folder, &home) == 0 && (home.st_mode & S_IWGRP) != 0 && ::fstat(fd.get(), &made) == 0)
            (void)::fchmod(fd.get(), (made.st_mode & 07777) | S_IRGRP | S_IWGRP);
    }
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

    FileWriteResult result{FileWriteStatus::Written, {}};
    if (mode == FileWriteMode::CreateNew) {
        switch (claimName(folder, temp.constData(), target.leaf.constData())) {
        case Claim::Done:
            break;
        case Claim::Taken:
            result.status = FileWriteStatus::NameTaken;
            break;
        case Claim::Failed:
            result = failedErrno();
            break;
        }
    } else if (::renameat(folder, temp.constData(), folder, target.leaf.constData()) != 0) {
        result = failedErrno();
    }
    if (!result.written()) {
        ::unlinkat(folder, temp.constData(), 0);
        return result;
    }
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

#else // not Q_OS_UNIX: the same rules as far as Qt can give them

FileReadResult readDataFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {FileReadStatus::Missing, {}};
    if (info.isSymLink() || !info.isFile())
        return {FileReadStatus::Unreadable, {}};
    if (info.size() > maxBytes)
        return {FileReadStatus::TooBig, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileReadStatus::Unreadable, {}};
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {FileReadStatus::TooBig, {}};
    if (file.error() != QFileDevice::NoError)
        return {FileReadStatus::Unreadable, {}};
    return {FileReadStatus::Read, bytes};
}

DataFileLookup lookUpDataFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {DataFileKind::Missing, {}};
    if (info.isSymLink() || !info.isFile())
        return {DataFileKind::Refused, {}};
    return {DataFileKind::Plain, info.absoluteFilePath()};
}

FileWriteResult writeDataFile(const QString &path, QByteArrayView bytes, FileWriteMode mode)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return {FileWriteStatus::Failed, QStringLiteral("the file cannot be written")};
    if (info.exists()) {
        if (mode == FileWriteMode::CreateNew)
            return {FileWriteStatus::NameTaken, {}};
        if (!info.isFile() || !info.isWritable())
            return {FileWriteStatus::Failed, QStringLiteral("the file cannot be written")};
    }
    if (mode == FileWriteMode::Replace) {
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return {FileWriteStatus::Failed, reason};
        }
        if (!file.commit())
            return {FileWriteStatus::Failed, file.errorString()};
        return {FileWriteStatus::Written, {}};
    }
    // A new file: written whole under a temporary name, then renamed, which never replaces
    // an existing file here, atomically.
    const QString temp = info.absoluteDir().filePath(newDataTempFileName());
    {
        QFile file(temp);
        if (!file.open(QIODevice::NewOnly))
            return {FileWriteStatus::Failed, QStringLiteral("the file cannot be written")};
        if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
            file.close();
            QFile::remove(temp);
            return {FileWriteStatus::Failed, QStringLiteral("the file cannot be written")};
        }
    }
    if (QFile::rename(temp, path))
        return {FileWriteStatus::Written, {}};
    QFile::remove(temp);
    if (QFileInfo::exists(path))
        return {FileWriteStatus::NameTaken, {}};
    return {FileWriteStatus::Failed, QStringLiteral("the file cannot be written")};
}

int removeStaleTempFiles(const QString &folderPath, std::chrono::seconds minAge)
{
    const QDir folder(folderPath);
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-minAge.count());
    int removed = 0;
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isDataTempFileName(info.fileName()) && !info.isSymLink() && info.lastModified() < limit
            && QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

#endif

FileWriteResult saveFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &writer,
                                   FileWriteMode mode)
{
    // The content is made whole in memory first (data files, printouts and the guide are
    // small), so that the file is written in one go by the one safe writer above.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writer(buffer))
        return {FileWriteStatus::Failed, QStringLiteral("the content could not be made")};
    return writeDataFile(path, bytes, mode);
}

} // namespace brisella
