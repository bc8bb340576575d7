#pragma once

#include "report/SummaryReport.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QtGlobal>

// Where the parts of the summary report fall on the pages. Measures are in report units of
// 1/96 inch, from the top-left corner inside the page margins, so that the layout can be
// decided, and tested, without a paint device.
namespace brisella {

inline constexpr double kReportUnitsPerMm = 96.0 / 25.4;

// The page: A4 landscape with 10 mm margins all round.
inline constexpr double kReportPageWidthMm = 297.0;
inline constexpr double kReportPageHeightMm = 210.0;
inline constexpr double kReportMarginMm = 10.0;
inline constexpr double kReportContentHeight = (kReportPageHeightMm - 2 * kReportMarginMm) * kReportUnitsPerMm;

// Title bar: once, at the top of the first page.
inline constexpr double kTitleBandHeight = 30.23624;
inline constexpr QRectF kTitleMemo{7.55906, 3.77953, 1031.81169, 18.89765};

// Body: one fixed-pitch line per text. The band is a little taller than its lines, which
// keeps the closing bar off the last line.
inline constexpr double kBodyMemoLeft = 11.33859;
inline constexpr double kBodyMemoWidth = 1031.81169;
inline constexpr double kBodyLineHeight = 12.822;
inline constexpr double kBodyBandPadding = 10.0;

// Closing bar: once, right after the body.
inline constexpr double kFooterBandHeight = 30.23624;
inline constexpr QRectF kFooterMemo{11.33859, 7.55906, 1028.03216, 18.89765};

// Page number ("Pagina 2 di 3"): a small bar in the closing bar's colours at the foot of every
// page of a report that takes more than one page, in a strip the body leaves free. A report
// of one page has none and keeps the whole page for its lines.
inline constexpr double kPageNumberBandHeight = 18.89765;
inline constexpr QRectF kPageNumberMemo{449.76481, 5.66929, 151.1811, 13.22835};

// When the closing bar does not fit after the last line, it takes this many of the last lines
// with it onto the next page rather than stand there alone: an order's rule and total.
inline constexpr qsizetype kLinesKeptWithFooter = 2;

struct SummaryReportPage
{
    bool hasTitle = false;   // the title bar stands at the top of this page
    qsizetype firstLine = 0; // index of the first body line on this page
    qsizetype lineCount = 0; // body lines on this page, from firstLine
    double bodyTop = 0;      // where this page's first body line starts
    // The headings of the table this page goes on with, printed at bodyTop before the page's
    // own lines (which then start one line lower); -1 when the page does not continue one.
    qsizetype repeatedHeading = -1;
    bool hasFooter = false; // the closing bar stands on this page
    double footerTop = 0;   // where the closing bar's band starts
};

struct SummaryReportLayout
{
    double bodyHeight = 0; // the lines × kBodyLineHeight
    double bandHeight = 0; // bodyHeight + kBodyBandPadding
    QList<SummaryReportPage> pages;
    // Every page carries its number in the strip at its foot, starting pageNumberTop down.
    bool numbered = false;
    double pageNumberTop = 0;
};

// Lays out a report of lineCount body lines on pages whose room inside the margins is
// pageHeight tall. The body band is placed whole when it fits and otherwise split between
// two lines, as many lines on each page as fit; the padding after the last line ends at the
// foot of the page at the latest. The closing bar follows the band; when the last page has no
// room left for it, the last kLinesKeptWithFooter lines go with it onto a new page, so that no
// page holds the closing bar alone (unless the page is too short to hold more). A report that
// takes more than one page is laid out again with the page-number strip kept free on each.
// A page that goes on with the rows of one of tables takes its heading line first, in the room
// of one line.
SummaryReportLayout layoutSummaryReport(qsizetype lineCount, double pageHeight = kReportContentHeight,
                                        const QList<SummaryReportTable> &tables = {});

// "Pagina <number> di <count>".
QString pageNumberText(qsizetype number, qsizetype count);

} // namespace brisella
