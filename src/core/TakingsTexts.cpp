/*
 * Builds the Italian messages of the takings screen, choosing the singular sentence when the count
 * is exactly one and the plural sentence, with the number filled in, for any other count; the date
 * comes from formatOrderDate.
 */
#include "core/TakingsTexts.h"

#include "core/Conventions.h"

namespace brisella {

QString noOrdersTodayText(QDate latestDay)
{
    return QStringLiteral("Nessuna comanda oggi \u2014 vedi l'ultima giornata con comande: ")
           + formatOrderDate(latestDay);
}

QString unreadableOrdersText(qsizetype files)
{
    // Zero takes the plural form, so 0 gives "0 comande con righe non leggibili".
    return files == 1 ? QStringLiteral("1 comanda con righe non leggibili")
                      : QStringLiteral("%1 comande con righe non leggibili").arg(files);
}

QString unrecognisedFilesText(qsizetype files)
{
    return files == 1 ? QStringLiteral("1 file non riconosciuto come comanda")
                      : QStringLiteral("%1 file non riconosciuti come comande").arg(files);
}

QString quantityNoticesText(qsizetype lines)
{
    return lines == 1 ? QStringLiteral("1 riga con quantità non numerica: conta nell'incasso ma non nelle quantità")
                      : QStringLiteral("%1 righe con quantità non numerica: contano nell'incasso ma non nelle quantità")
                            .arg(lines);
}

} // namespace brisella
