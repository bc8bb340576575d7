#pragma once

#include "core/TakingsPeriod.h"
#include "core/TakingsSummary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brisella {

// "Riepilogo incassi dal dd/mm/yyyy al dd/mm/yyyy"
QString takingsPrintTitle(const TakingsPeriod &period);
// The body of the printout as fixed-width lines: the note, the figures, the warnings (each
// file and reason), the files that are not orders, and the tables per course, per dish and
// per table, across the width of the page: the names take what the figures leave, and each
// figure column is as wide as its widest figure. No line is longer than kTakingsPrintWidth
// characters, what the report's fixed-pitch body holds on A4. Figures in euros and cents.
inline constexpr qsizetype kTakingsPrintWidth = 160;

// A table of the printout: its line of column headings, and its last row. A page that
// continues the table repeats the headings.
struct TakingsPrintTable
{
    qsizetype headingLine = 0;
    qsizetype lastLine = 0;
};

struct TakingsPrintout
{
    QStringList lines;
    QList<TakingsPrintTable> tables;
};

TakingsPrintout takingsPrintout(const TakingsSummary &summary);
QStringList takingsPrintLines(const TakingsSummary &summary);

} // namespace brisella
