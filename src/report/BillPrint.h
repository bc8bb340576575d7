#pragma once

#include "report/ReportPrinter.h"

#include <QString>
#include <QStringList>

namespace brisella {

// "Preconto": the print job's name, and the PDF's name when the title gives none.
inline constexpr QStringView kBillReportName = QStringView(u"Preconto");

// Prints the preconto's lines (core/BillPrintout) under its title on the summary report's
// page, through the screen's printer: the print dialog, or a PDF in tests. At once, without a
// question: the cashier pressed "Stampa preconto" and the dialog lets them stop.
PrintOutcome printBill(ReportPrinter &printer, const QString &title, const QStringList &lines);

} // namespace brisella
