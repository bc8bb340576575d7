#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The sentences the takings screen and the printout share.
namespace brisella {

inline constexpr QStringView kTakingsFiscalNote =
    QStringView(u"Riepilogo gestionale: non sostituisce la chiusura fiscale giornaliera del registratore di cassa.");
inline constexpr QStringView kTakingsCategoriesNote = QStringView(u"Le portate seguono i listini prezzi attuali.");

// "Nessuna comanda oggi — vedi l'ultima giornata con comande: dd/mm/yyyy"
QString noOrdersTodayText(QDate latestDay);

// "N comande con righe non leggibili" ("1 comanda ..."), for the warning strip.
QString unreadableOrdersText(qsizetype files);
// "N file non riconosciuti come comande" ("1 file non riconosciuto come comanda").
QString unrecognisedFilesText(qsizetype files);
// What the list of problems says of such a file.
inline constexpr QStringView kUnrecognisedFileReason = QStringView(u"file non riconosciuto come comanda: non è letto");
// "N righe con quantità non numerica: contano nell'incasso ma non nelle quantità".
QString quantityNoticesText(qsizetype lines);

} // namespace brisella
