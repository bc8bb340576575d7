#include "core/SafeFile.h"

#include "core/SafeFileDetail.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

// The names of the writer's temporary files, the one save routine for made content, and the
// rules on systems other than POSIX; the POSIX reader and writer are SafeRead.cpp and
// SafeWrite.cpp.
namespace brisella {

namespace {

constexpr QStringView kTempPrefix = u".brisella-";
constexpr QStringView kTempSuffix = u".tmp";

} // namespace

QString newDataTempFileName()
{
    static constexpr char16_t alphabet[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = kTempPrefix.toString();
    for (qsizetype i = 0; i < detail::kTempRandomLength; ++i)
        name.append(QChar(alphabet[QRandomGenerator::system()->bounded(36)]));
    return name + kTempSuffix.toString();
}

QString savingTempFileName(QStringView fileName)
{
    return QFile::decodeName(detail::savingTempName(QFile::encodeName(fileName.toString())));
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

#ifndef Q_OS_UNIX // the same rules as far as Qt can give them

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
