#include "core/ArchiveReader.h"

#include "core/SafeFileDetail.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brisella {

ArchiveReader::ArchiveReader(QString programFolder) : m_folder(std::move(programFolder))
{
#ifdef Q_OS_UNIX
    m_folderFd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

ArchiveReader::~ArchiveReader()
{
#ifdef Q_OS_UNIX
    if (m_folderFd >= 0)
        ::close(m_folderFd);
#endif
}

namespace {

#ifdef Q_OS_UNIX
// The name as the system is given it, written into room of the caller's: an archive name is
// ASCII but for its table, so nearly every name is copied as it stands, with nothing made.
// Empty when the name is longer than the room (no folder entry is), or not ASCII: then the
// name is encoded as QFile encodes it.
QByteArrayView asciiName(const QString &fileName, char (&room)[256])
{
    const qsizetype n = fileName.size();
    if (n >= qsizetype(sizeof room))
        return {};
    const char16_t *units = reinterpret_cast<const char16_t *>(fileName.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i] >= 0x80)
            return {};
        room[i] = static_cast<char>(units[i]);
    }
    room[n] = '\0';
    return QByteArrayView(room, n);
}
#endif

} // namespace

FileReadResult ArchiveReader::readBytes(const QString &fileName, qint64 maxBytes) const
{
    FileReadResult result;
    result.status = readBytes(fileName, result.bytes, maxBytes);
    return result;
}

FileReadStatus ArchiveReader::readBytes(const QString &fileName, QByteArray &bytes, qint64 maxBytes) const
{
#ifdef Q_OS_UNIX
    char room[256];
    QByteArray encoded;
    QByteArrayView leaf = asciiName(fileName, room);
    if (leaf.isEmpty() && !fileName.isEmpty()) {
        encoded = QFile::encodeName(fileName);
        leaf = encoded;
    }
    const bool bareName = !leaf.isEmpty() && !leaf.contains('/') && leaf != "." && leaf != "..";
    if (m_folderFd >= 0 && bareName) {
        const detail::Fd fd(
            ::openat(m_folderFd, leaf.data(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.valid()) {
            struct stat st
            {};
            bytes.truncate(0);
            if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
                return FileReadStatus::Unreadable;
            if (st.st_size > maxBytes)
                return FileReadStatus::TooBig;
            return detail::readOpenedFileInto(fd.get(), st.st_size, maxBytes, bytes);
        }
    }
#endif
    // Everything the plain case does not settle, with the rules' own answers.
    FileReadResult read = readDataFile(QDir(m_folder).filePath(fileName), maxBytes);
    bytes = std::move(read.bytes);
    return read.status;
}

TextFileRead ArchiveReader::readLines(const QString &fileName) const
{
    FileReadResult file = readBytes(fileName);
    TextFileRead read;
    read.status = file.status;
    if (file.status == FileReadStatus::Read)
        read.lines = splitTextFileLines(file.bytes, &read.cutAtNul);
    return read;
}

} // namespace brisella
