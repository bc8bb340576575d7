#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace brisella {

// A table among the lines: its line of column headings and its last row. A page that goes
// on with the table's rows starts with its headings again.
struct SummaryReportTable
{
    qsizetype headingLine = 0;
    qsizetype lastLine = 0;
};

// What one printout carries. Every printout has the same page; only these differ.
struct SummaryReport
{
    // Name of the print job and title of a PDF: the report name of the printing screen
    // ("Comanda Ristorante", "Elenco Tavoli", "Listino Prezzi").
    QString documentName;
    // Printed once, in the bar at the top of the first page, exactly as given.
    QString title;
    // One printed line each, in order, exactly as given: never wrapped, cut at the body's width.
    QStringList lines;
    // Shown in the closing bar as "Stampa eseguita in data dd/mm/yyyy".
    QDate printDate;
    // The name, without ".pdf", proposed for a PDF of this printout: made from what is printed,
    // so that PDFs of different orders and lists do not overwrite each other; safe as a file
    // name. Empty: the document name is proposed.
    QString fileName{};
    // The tables among the lines, in order; none for a plain list of lines.
    QList<SummaryReportTable> tables{};
};

} // namespace brisella
