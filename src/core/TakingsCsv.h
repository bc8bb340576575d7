#pragma once

#include "core/TakingsPeriod.h"
#include "core/TakingsSummary.h"

#include <QByteArray>
#include <QString>

namespace brisella {

// One row per counted order line (not the notes; the lines whose amount cannot be read are
// in the summary's problems, not here), after a header row:
// data;ora;tavolo;quantità;piatto;importo (esatto, fino a 4 decimali);portata;file. Dates
// dd/mm/yyyy, times hh:mm:ss, amounts exact in money text, unlike the rounded figures of the
// screen and the printout, which the header says; the text fields (table, dish, category, a quantity that is not a
// number) through csvTextField, so that no name runs as a formula; see CsvText.h for the bytes.
QByteArray takingsLinesCsv(const TakingsSummary &summary);
// The per-dish table: piatto;portata;quantità;importo (esatto, fino a 4 decimali);quota %.
QByteArray takingsDishesCsv(const TakingsSummary &summary);

// "Incassi_<from>_<to>.csv" and "Incassi_piatti_<from>_<to>.csv", dates yyyy-mm-dd: no
// character a file name may not hold, and the files sort by period.
QString takingsCsvFileName(const TakingsPeriod &period);
QString dishesCsvFileName(const TakingsPeriod &period);

} // namespace brisella
