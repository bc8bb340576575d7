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

FileReadResult ArchiveReader::readBytes(const QString &fileName, qint64 maxBytes) const
{
#ifdef Q_OS_UNIX
    const QByteArray leaf = QFile::encodeName(fileName);
    const bool bareName = !leaf.isEmpty() && !leaf.contains('/') && leaf != "." && leaf != "..";
    if (m_folderFd >= 0 && bareName) {
        const detail::Fd fd(
            ::openat(m_folderFd, leaf.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.valid()) {
            struct stat st
            {};
            if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
                return {FileReadStatus::Unreadable, {}};
            if (st.st_size > maxBytes)
                return {FileReadStatus::TooBig, {}};
            return detail::readOpenedFile(fd.get(), st.st_size, maxBytes);
        }
    }
#endif
    // Everything the plain case does not settle, with the rules' own answers.
    return readDataFile(QDir(m_folder).filePath(fileName), maxBytes);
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
