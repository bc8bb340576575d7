#pragma once

#include "core/TakingsSummary.h"
#include "screens/takings/TakingsTableModel.h"

#include <QList>

// The rows of the takings screen's tables, made from a summary: the words as the screen shows
// them, the numbers they sort by, the files they open.
namespace brisella {

// Piatto, Quantità, Importo, Quota: the dishes in the summary's order, best sold first.
QList<TakingsRow> dishRows(const TakingsSummary &summary);
// Portata, Quantità, Importo, Quota: by name, the categories keep their fixed order, Altro last.
QList<TakingsRow> categoryRows(const TakingsSummary &summary);
// Tavolo, Comande, Importo: the first cell's sort key is the table's index in the summary.
QList<TakingsRow> tableRows(const TakingsSummary &summary);
// File, Riga, Motivo: the damaged orders, the quantities that are not numbers, the files that
// are not orders and the price lists that could not be read.
QList<TakingsRow> problemRows(const TakingsSummary &summary);

} // namespace brisella
