#pragma once

// What the shared-folder tests and their helper process save, and how a test tells
// whether a file holds one whole version of it.

#include "core/Conventions.h"
#include "core/IniFile.h"
#include "core/OrderArchive.h"
#include "core/PasswordStore.h"
#include "core/Windows1252.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace sharedfolder {

inline const QString kPriceList = QStringLiteral("Listino_Primi.lst");
inline const QString kTableList = QStringLiteral("Elenco_Tavoli.lst");
inline const QString kSettings = QStringLiteral("Comande_Ristorante.ini");
inline constexpr QStringView kSettingsSection = u"Destinatario Comande";
inline constexpr QStringView kSettingsKey = u"Numero Cellulare";
// Enough lines that a save takes a few writes' time, so kills land inside saves.
inline constexpr int kListLines = 400;

// Every round of the race is its own table and moment, 100 seconds apart, so that a
// round moved on to a later second never meets the next round.
inline brisella::OrderHeader raceHeader(int round)
{
    const QDateTime moment = QDateTime(QDate(2030, 3, 1), QTime(10, 0), Qt::UTC).addSecs(100LL * round);
    return {QStringLiteral("R%1").arg(round), brisella::formatOrderDate(moment.date()),
            brisella::formatOrderTime(moment.time())};
}

inline QStringList raceLines(const QString &till, int round, int save)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QStringLiteral("%1   Cassa %2 giro %3 salvataggio %4").arg(i + 1).arg(till).arg(round).arg(save));
    return lines;
}

inline QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += brisella::encodeWindows1252(line) + "\r\n";
    return bytes;
}

inline brisella::OrderHeader crashOrderHeader()
{
    return {QStringLiteral("9"), QStringLiteral("01/03/2030"), QStringLiteral("12:00:00")};
}

inline QString crashOrderName()
{
    return brisella::archiveFileName(crashOrderHeader());
}

inline QStringList listLines(QStringView what, int version)
{
    QStringList lines;
    lines.reserve(kListLines);
    for (int i = 0; i < kListLines; ++i)
        lines.append(QStringLiteral("%1 %2 versione %3").arg(what).arg(i, 4, 10, QChar(u'0')).arg(version));
    return lines;
}

inline QString password(int version)
{
    return QStringLiteral("PW%1").arg(version);
}

// The version a list file holds whole, or -1.
inline int listVersion(const QByteArray &bytes, QStringView what)
{
    const qsizetype end = bytes.indexOf("\r\n");
    const qsizetype mark = bytes.lastIndexOf(" versione ", end);
    if (end < 0 || mark < 0)
        return -1;
    bool ok = false;
    const int version = bytes.mid(mark + 10, end - mark - 10).toInt(&ok);
    return ok && bytes == fileBytes(listLines(what, version)) ? version : -1;
}

// The version a settings file holds whole (written from nothing, as the helper does), or -1.
inline int settingsVersion(const QByteArray &bytes)
{
    bool ok = false;
    const int version = brisella::iniReadFromContent(bytes, kSettingsSection, kSettingsKey).toInt(&ok);
    const QByteArray whole = brisella::iniContentWith({}, kSettingsSection, kSettingsKey, QString::number(version));
    return ok && bytes == whole ? version : -1;
}

inline int passwordVersion(const QByteArray &bytes)
{
    const QString hex = brisella::iniReadFromContent(bytes, brisella::kPasswordSection, brisella::kPasswordKey);
    const std::optional<QString> plain = brisella::DecryptFromHex(hex);
    if (!plain || !plain->startsWith(u"PW"))
        return -1;
    bool ok = false;
    const int version = plain->sliced(2).toInt(&ok);
    const QByteArray whole = brisella::iniContentWith({}, brisella::kPasswordSection, brisella::kPasswordKey,
                                                      brisella::EncryptToHex(password(version)));
    return ok && bytes == whole ? version : -1;
}

} // namespace sharedfolder
