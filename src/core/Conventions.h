#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The program's fixed number and date conventions: decimal comma, no thousands
// separator, dates "dd/mm/yyyy", times "hh:mm:ss" on the 24-hour clock. Archive
// file names and dispatch subjects cut these texts at fixed positions.
namespace brisella {

QString formatOrderDate(QDate date);
QString formatOrderTime(QTime time);

// The program folder as an absolute path ending in "/": every data file is this
// folder followed by its bare name.
QString programFolderPath(const QString &folder);

} // namespace brisella
