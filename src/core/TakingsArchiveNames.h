#pragma once

#include "core/ArchiveListing.h"
#include "core/ArchiveName.h"
#include "core/TakingsPeriod.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

#include <optional>

// The orders of a period found by their archive names alone: the folder is listed, no file
// is opened.
namespace brisella {

// An order as its archive name carries it, read by the archive's one name reader.
using ArchiveNameParts = ArchiveName;
inline std::optional<ArchiveNameParts> readArchiveName(QStringView fileName)
{
    return parseArchiveName(fileName);
}

// The ".eur" entries of the folder but its subfolders, unsorted: the folder is only listed,
// nothing is opened.
inline QStringList listEurFileNames(const QString &programFolder)
{
    return listArchiveNames(programFolder, ArchiveListing::EveryEntryUnsorted);
}

struct PeriodFiles
{
    // The orders whose name carries a day of the period, oldest first (date, time, name).
    QList<ArchiveNameParts> orders;
    // ".eur" names that carry no order date ("copia vecchia.eur", a day that does not
    // exist): files the archive does not recognise as orders. They belong to no period, and
    // are named in every summary apart from the orders, so that no file of the archive is
    // left out unseen.
    QStringList otherNames;
};

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period);
PeriodFiles listPeriodFiles(const QString &programFolder, const TakingsPeriod &period);

// The latest day carried by an archive name, not after notAfter (any day when notAfter is
// not valid); an invalid date when there is none. For "Oggi" on a day without orders.
QDate latestOrderDay(const QStringList &eurNames, QDate notAfter = {});

} // namespace brisella
