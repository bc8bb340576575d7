#pragma once

#include "report/SummaryReport.h"

#include <QFont>

class QPagedPaintDevice;

namespace brisella {

// The fonts of the report, asked for by the names the page was designed with; the
// fallbacks have the same metrics (Liberation Mono) or the same role (DejaVu Sans), so the
// fixed-width columns of the lines stay aligned where the designed fonts are missing.
QFont reportBodyFont();       // Courier New 8 pt
QFont reportTitleFont();      // Verdana bold 9 pt
QFont reportFooterFont();     // Verdana bold 8 pt
QFont reportPageNumberFont(); // Verdana bold 6.5 pt

// Gives the device the report's page: A4 landscape, 10 mm margins. False when the device
// refuses it (a printer without A4 paper); the report is then laid out on the device's page.
bool applyReportPageLayout(QPagedPaintDevice &device);

// The text of the closing bar: "Stampa eseguita in data dd/mm/yyyy".
QString reportFooterText(QDate printDate);

// Draws the whole report on the device, one page after the other, using the room inside the
// device's margins. It opens and closes its own painter on the device. False when the device
// could not be opened, could not start a page or could not finish (nothing or only part of
// the report went out).
bool renderSummaryReport(QPagedPaintDevice &device, const SummaryReport &report);

} // namespace brisella
