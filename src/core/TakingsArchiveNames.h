#pragma once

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

// What an archive name carries, read by position ("Comanda al tavolo <table> del giorno
// dd.mm.yyyy alle ore hh.mm.ss.eur", without regard to case as on Windows): the same names
// parseArchiveFileName accepts, but without a regular expression, as it runs on every name
// of the folder. Empty for any other name and for a date or time that does not exist.
struct ArchiveNameParts
{
    QString fileName;
    QString table; // as in the name
    QDate date;
    QTime time;
};
std::optional<ArchiveNameParts> readArchiveName(QStringView fileName);

// The ".eur" names of the folder (extension without regard to case), unsorted: the folder
// is only listed, nothing is opened.
QStringList listEurFileNames(const QString &programFolder);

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
