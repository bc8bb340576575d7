/*
 * Decides which folder holds the data files, and keeps, checks and seeds that folder.
 * chooseDataFolder is a pure rule over facts the caller gathers. Its stored input comes from
 * readDataFolderSetting, and saveDataFolderSetting writes the value that the next start will read.
 * A folder the user offers is first judged by surveyDataFolder, then put into words by
 * dataFolderSurveyText. placeFirstPasswordFile gives a folder its first password file from
 * firstPasswordFileCandidates. dataFolderInstanceKey gives one name per user and folder. No state
 * is shared between the functions.
 */
#include "core/DataFolder.h"

#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/PasswordStore.h"
#include "core/SafeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brisella {

namespace {

// The folder the run uses when no folder was asked for, or the asked one is not there.
DataFolderChoice defaultDataFolder(const DataFolderFacts &facts)
{
    // Both conditions must hold: a writable /usr/local/bin still starts with "/usr/", counts as
    // installed and gets the user data folder.
    if (facts.executableFolderWritable && !isSystemProgramFolder(facts.executableFolder))
        return {programFolderPath(facts.executableFolder), DataFolderSource::ProgramFolder, {}};
    return {programFolderPath(facts.userDataFolder), DataFolderSource::UserDataFolder, {}};
}

QString withoutTrailingSlash(const QString &folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // size() > 1 keeps the root "/" as it is.
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

DataFolderChoice chooseDataFolder(const DataFolderFacts &facts)
{
    if (!facts.commandLineFolder.isEmpty())
        return {programFolderPath(facts.commandLineFolder), DataFolderSource::CommandLine, {}};

    // A blank or whitespace-only setting counts as none, so the default folder is used without a
    // warning.
    const QString setting = facts.settingFolder.trimmed();
    if (setting.isEmpty())
        return defaultDataFolder(facts);
    // A relative path would depend on where the program happens to be started from.
    if (QDir::isAbsolutePath(setting) && facts.settingFolderExists)
        return {programFolderPath(setting), DataFolderSource::Setting, {}};

    // A relative setting, or one that is not there, falls back to the same default as an empty one
    // but carries the warning, which shows the stored text and the fallback folder without its
    // trailing slash.
    DataFolderChoice fallback = defaultDataFolder(facts);
    fallback.warning = QStringLiteral("Attenzione: la cartella dei dati impostata non è raggiungibile:\n%1\n\n"
                                      "Se è una cartella di rete, controllare che il computer che la condivide "
                                      "sia acceso e collegato, poi riavviare Brisella.\n\n"
                                      "Per questa volta Brisella usa la cartella:\n%2\n\n"
                                      "OK per continuare con questa cartella, Annulla per chiudere Brisella.")
                           .arg(setting, withoutTrailingSlash(fallback.folder));
    return fallback;
}

bool isSystemProgramFolder(const QString &folder)
{
    // The appended "/" makes the prefix test match whole path parts: "/usr" becomes "/usr/" and
    // matches, while "/usrlocal/" does not.
    const QString path = withoutTrailingSlash(folder) + u'/';
    for (const QStringView root : {QStringView(u"/usr/"), QStringView(u"/bin/"), QStringView(u"/sbin/")}) {
        if (path.startsWith(root))
            return true;
    }
    return false;
}

bool userMayWriteFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
#ifdef Q_OS_UNIX
    // Creating a file in a folder needs both write and search rights on it, hence W_OK | X_OK.
    const QByteArray path = QFile::encodeName(folder);
    // For root too: a read-only mount refuses everyone.
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return false;
    // For root the permission bits decide: a folder with mode 0555 grants writing to no one and
    // yields false.
    if (::geteuid() == 0)
        return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
    return true;
#else
    // On other systems QFileInfo's own answer is taken.
    return info.isWritable();
#endif
}

QString readDataFolderSetting(const QString &configFolder)
{
    return iniReadString(QDir(configFolder).filePath(kUserSettingsFileName.toString()), kUserSettingsSection,
                         kDataFolderKey);
}

QString saveDataFolderSetting(const QString &configFolder, const QString &folder)
{
    // Each failure returns a reason in Italian and writes nothing; success returns an empty
    // string.
    if (configFolder.isEmpty())
        return QStringLiteral("non è nota la cartella delle impostazioni dell'utente.");
    if (!QDir().mkpath(configFolder))
        return QStringLiteral("non si può creare la cartella delle impostazioni %1.").arg(configFolder);
    const QString path = QDir(configFolder).filePath(kUserSettingsFileName.toString());
    // A whitespace-only folder stores an empty value, which chooseDataFolder treats as no setting.
    const QString value = folder.trimmed().isEmpty() ? QString() : withoutTrailingSlash(folder);
    // A line break would split the profile line and a NUL would cut it short, so such a name is
    // refused instead of stored altered.
    if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(u'\0')))
        return QStringLiteral("il nome della cartella contiene un a capo.");

    const FileReadResult existing = readDataFile(path);
    // Any read failure other than a missing file stops here, so an unreadable profile is never
    // replaced by one that holds only this key.
    if (existing.status != FileReadStatus::Read && existing.status != FileReadStatus::Missing)
        return QStringLiteral("il file %1 non si può leggere.").arg(path);
    // A new file starts as UTF-8 with its mark, which the profile writer then keeps: a folder
    // name may hold any character, not only those of Windows-1252.
    const QByteArray content =
        existing.status == FileReadStatus::Missing ? QByteArrayLiteral("\xEF\xBB\xBF") : existing.bytes;
    const QByteArray updated = iniContentWith(content, kUserSettingsSection, kDataFolderKey, value);
    // A file someone wrote without the mark is Windows-1252, which may not hold the name.
    if (iniReadFromContent(updated, kUserSettingsSection, kDataFolderKey) != value)
        return QStringLiteral("il file %1 non può contenere il nome di questa cartella.").arg(path);
    const FileWriteResult written = writeDataFile(path, updated);
    if (!written.written())
        return QStringLiteral("il file %1 non si può scrivere (%2).").arg(path, written.reason);
    return {};
}

DataFolderSurvey surveyDataFolder(const QString &folder)
{
    DataFolderSurvey survey;
    const QFileInfo info(folder);
    // Missing and NotAFolder return with every count at zero and nothing probed.
    if (!info.exists()) {
        survey.verdict = DataFolderSurvey::Verdict::Missing;
        return survey;
    }
    if (!info.isDir()) {
        survey.verdict = DataFolderSurvey::Verdict::NotAFolder;
        return survey;
    }

    const QString base = programFolderPath(folder);
    // Only whether each category's price-list file exists is counted; no file is read.
    for (const CourseCategory &category : courseCategories()) {
        if (QFileInfo::exists(base + category.priceListFile))
            ++survey.priceLists;
    }
    survey.orders = int(ListArchiveFiles(base).size());
    survey.hasTableList = QFileInfo::exists(base + kTableListFile.toString());
    survey.hasPassword = QFileInfo::exists(base + kPasswordFile.toString());

    // The probe carries the writer's temporary-file pattern, so that if the program dies
    // before removing it the next start sweeps it away.
    const QString probe = newDataTempFileName();
    // An empty probe is created in CreateNew mode, then removed. Usable needs both steps: a probe
    // written but not removed counts as NotWritable.
    const bool written = writeDataFile(base + probe, QByteArrayView(), FileWriteMode::CreateNew).written();
    const bool removed = written && QFile::remove(base + probe);
    survey.verdict = removed ? DataFolderSurvey::Verdict::Usable : DataFolderSurvey::Verdict::NotWritable;
    return survey;
}

QString dataFolderSurveyText(const DataFolderSurvey &survey)
{
    switch (survey.verdict) {
    case DataFolderSurvey::Verdict::Missing:
        return QStringLiteral("La cartella non esiste.");
    case DataFolderSurvey::Verdict::NotAFolder:
        return QStringLiteral("Non è una cartella.");
    case DataFolderSurvey::Verdict::NotWritable:
        return QStringLiteral("Brisella non può scrivere in questa cartella: scegliere una cartella in cui "
                              "l'utente può creare e modificare file.");
    case DataFolderSurvey::Verdict::Usable:
        break;
    }
    // A usable folder with none of the four kinds of file is called empty, even when it holds
    // other files.
    if (survey.priceLists == 0 && survey.orders == 0 && !survey.hasTableList && !survey.hasPassword)
        return QStringLiteral("La cartella è vuota: Brisella vi creerà i suoi file, con la password iniziale.");
    // Singular and plural are chosen by hand: 1 gives "1 listino", while 0 and 3 give "0 listini"
    // and "3 listini".
    const QString lists =
        survey.priceLists == 1 ? QStringLiteral("1 listino") : QStringLiteral("%1 listini").arg(survey.priceLists);
    const QString orders = survey.orders == 1 ? QStringLiteral("1 comanda in archivio")
                                              : QStringLiteral("%1 comande in archivio").arg(survey.orders);
    QString text = QStringLiteral("La cartella contiene %1, %2 e %3.")
                       .arg(lists, orders,
                            survey.hasTableList ? QStringLiteral("l'elenco dei tavoli")
                                                : QStringLiteral("nessun elenco dei tavoli"));
    if (!survey.hasPassword)
        text += QStringLiteral(" Non ha ancora una password: Brisella le darà quella iniziale, benvenutocassa.");
    return text;
}

QString installedShareFolder(const QString &executableFolder)
{
    // For an executable in /usr/bin this gives /usr/share/brisella, with cleanPath folding the
    // "..".
    return programFolderPath(QDir::cleanPath(executableFolder + QStringLiteral("/../share/brisella")));
}

QStringList firstPasswordFileCandidates(const QString &executableFolder)
{
    // The list is in order of preference, and placeFirstPasswordFile tries the candidates in this
    // order.
    return {programFolderPath(executableFolder) + kPasswordFile.toString(),
            installedShareFolder(executableFolder) + kPasswordFile.toString(), kFirstPasswordResource.toString()};
}

bool placeFirstPasswordFile(const QString &folder, const QStringList &candidates)
{
    const QString target = programFolderPath(folder) + kPasswordFile.toString();
    const QFileInfo existing(target);
    // isSymLink also catches a dangling link, for which exists() is false; such a link is left in
    // place and counted as a password file.
    if (existing.exists() || existing.isSymLink())
        return true;
    for (const QString &candidate : candidates) {
        // The installation's files, not data: read plainly (a resource path included).
        QFile source(candidate);
        // A candidate that cannot be opened, or is larger than kMaxDataFileBytes, is skipped for
        // the next one.
        if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxDataFileBytes)
            continue;
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError)
            continue;
        // Only the first readable candidate is written, and its outcome is final. NameTaken means
        // some other writer created the file after the check above, so the folder holds one
        // anyway.
        const FileWriteStatus status = writeDataFile(target, bytes, FileWriteMode::CreateNew).status;
        return status == FileWriteStatus::Written || status == FileWriteStatus::NameTaken;
    }
    return false;
}

QString dataFolderInstanceKey(const QString &folder, const QString &user)
{
    // canonicalFilePath resolves links and "..", but it is empty for a folder that does not exist;
    // the cleaned absolute path then keeps the key stable.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? withoutTrailingSlash(folder) : canonical;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(user.toUtf8());
    // The newline separates user and path in the hash input, so "ab" with "c" and "a" with "bc"
    // give different keys.
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(path.toUtf8());
    // The key is the prefix followed by 24 hex digits, which are the first 12 bytes of the
    // SHA-256.
    return QStringLiteral("brisella-") + QString::fromLatin1(hash.result().toHex().left(24));
}

} // namespace brisella
