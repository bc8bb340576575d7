/*
 * Formats dates and times as zero-padded fields and normalises the program folder to an absolute
 * path that ends in one slash.
 */
#include "core/Conventions.h"

#include <QDir>

namespace brisella {

QString formatOrderDate(QDate date)
{
    // Zero padding keeps the text ten characters long for years 0 to 9999, so fixed-position cuts
    // still line up.
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QString formatOrderTime(QTime time)
{
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'))
        .arg(time.second(), 2, 10, QChar(u'0'));
}

QString programFolderPath(const QString &folder)
{
    // cleanPath removes "." and ".." and doubled slashes; a root path already ends in "/", so it
    // gets no second one.
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace brisella
