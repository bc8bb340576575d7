#pragma once

#include "report/SummaryReport.h"

namespace brisella {

class PrintDocument;

enum class PrintOutcome {
    Printed,   // the pages went out
    Cancelled, // the user stopped it: the print dialog's Cancel, or No to the order question
    Refused,   // nothing to print: an empty order
    Failed,    // the printer or the file could not take the pages
};

// Where a printout goes. Screens receive one through their context and never pick a printer
// themselves, so that tests can print to a file.
//
//   DialogReportPrinter  the print dialog, then the chosen printer or file (production)
//   PdfReportPrinter     a PDF file at a fixed path, without asking (tests, no printer)
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    // Lays out the report on the summary report's page and sends it out. Any message to the
    // user is the printer's own business (see each printer); the outcome is for callers that
    // need to know.
    virtual PrintOutcome print(const SummaryReport &report) = 0;
    // The same for a document that lays out its own pages (the menu, the allergen register),
    // on the document's own page.
    virtual PrintOutcome printDocument(const PrintDocument &document) = 0;

protected:
    ReportPrinter() = default;
    ReportPrinter(const ReportPrinter &) = default;
    ReportPrinter &operator=(const ReportPrinter &) = default;
};

} // namespace brisella
