#include "core/SafeFileDetail.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#endif

namespace brisella::detail {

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

#ifdef Q_OS_UNIX

namespace {

QByteArray realPath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return {};
    return QByteArray(resolved);
}

} // namespace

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

FileReadStatus readOpenedFileInto(int fd, qint64 size, qint64 maxBytes, QByteArray &bytes)
{
    // One byte of room more than the file had: a read that leaves it empty, having brought
    // the size the file was looked at with, ends the file without one more call to learn it.
    // A file that grew since (another till writing it in place) fills it, and is read on to
    // its end, never past the limit.
    bytes.resize(static_cast<qsizetype>(std::min(size, maxBytes)) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * qint64(bytes.size()), maxBytes + 1)));
        const ssize_t n = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            bytes.clear();
            return FileReadStatus::Unreadable;
        }
        if (n == 0)
            break;
        have += n;
        if (have > maxBytes) {
            bytes.clear();
            return FileReadStatus::TooBig;
        }
        if (have == size && have < bytes.size())
            break;
    }
    bytes.truncate(have);
    return FileReadStatus::Read;
}

FileReadResult readOpenedFile(int fd, qint64 size, qint64 maxBytes)
{
    FileReadResult result;
    result.status = readOpenedFileInto(fd, size, maxBytes, result.bytes);
    return result;
}

#endif

} // namespace brisella::detail
