#pragma once

// An archive as large as a busy restaurant gathers in years: empty archive files named as
// the order screen names them, with other files of the program folder mixed in.

#include <QDir>
#include <QFile>
#include <QString>

namespace brisella::bench {

// One archive file name per index, all different: the table and the time of day vary.
inline QString archiveName(qsizetype i)
{
    const qsizetype table = i % 40 + 1;
    const qsizetype second = (i / 40) % 86'400;
    const qsizetype day = (i / 40) / 86'400 % 28 + 1;
    const auto two = [](qsizetype value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("Comanda al tavolo %1 del giorno %2.11.2023 alle ore %3.%4.%5.eur")
        .arg(QString::number(table), two(day), two(second / 3600), two(second / 60 % 60), two(second % 60));
}

// Puts `count` empty archive files into the folder, plus one file of another kind
// (".lst", ".ini", ".txt", ".eur.bak") for every ten of them. False when a file cannot be made.
inline bool fillArchiveFolder(const QString &folder, qsizetype count)
{
    const QDir dir(folder);
    static const QString otherExtensions[] = {
        QStringLiteral(".lst"),
        QStringLiteral(".ini"),
        QStringLiteral(".txt"),
        QStringLiteral(".eur.bak"),
    };
    const auto create = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    for (qsizetype i = 0; i < count; ++i) {
        if (!create(dir.filePath(archiveName(i))))
            return false;
        if (i % 10 == 0 && !create(dir.filePath(QStringLiteral("Listino %1").arg(i) + otherExtensions[(i / 10) % 4])))
            return false;
    }
    return true;
}

} // namespace brisella::bench
