/*
 * Builds the printed takings summary as fixed-width text lines. The head holds the figures and the
 * warnings, and three tables per course, per dish and per table follow it. PrintedTable lays out
 * each table and records where its heading line and last row fall among the lines, so the printing
 * can repeat the headings on a continued page. takingsPrintLines keeps only the lines.
 */
#include "core/TakingsPrintout.h"

#include "core/Conventions.h"
#include "core/TakingsTexts.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

QString takingsPrintTitle(const TakingsPeriod &period)
{
    return QStringLiteral("Riepilogo incassi dal ") + formatOrderDate(period.from) + QStringLiteral(" al ")
           + formatOrderDate(period.to);
}

namespace {

QString rightAligned(const QString &text, qsizetype width)
{
    const qsizetype length = characterCount(text);
    // Pads on the left to the given width. A text already as wide or wider is returned whole, so
    // the figure keeps all its digits.
    return length >= width ? text : QString(width - length, u' ') + text;
}

QString shareColumn(const Money &part, const Money &whole)
{
    const QString share = part.shareText(whole);
    // When shareText yields nothing, the column stays empty rather than showing a lone percent
    // sign.
    return share.isEmpty() ? QString() : share + QStringLiteral(" %");
}

// A printed table: the first column a name, the others figures aligned on the right, each
// figure column as wide as its widest text and the gap before it; the name takes the rest
// of the line, so the table spans the page.
class PrintedTable
{
public:
    explicit PrintedTable(QStringList headings) : m_headings(std::move(headings)) {}

    void addRow(QStringList cells) { m_rows.append(std::move(cells)); }

    void appendTo(TakingsPrintout &printout) const
    {
        constexpr qsizetype kGap = 3;
        // Column 0 stays at width 0: the name column is not measured but takes what the figure
        // columns leave.
        QList<qsizetype> widths(m_headings.size(), 0);
        const auto measure = [&widths](const QStringList &cells) {
            for (qsizetype c = 1; c < cells.size(); ++c)
                widths[c] = std::max(widths[c], characterCount(cells[c]));
        };
        measure(m_headings);
        for (const QStringList &row : m_rows)
            measure(row);
        qsizetype figures = 0;
        for (qsizetype c = 1; c < widths.size(); ++c)
            figures += widths[c] + kGap;
        // Each figure column counts its widest text plus the gap. Widths 8, 10 and 7 take
        // 8+10+7+3*3 = 34, leaving 160-34 = 126 for names, and the name never gets fewer than 20.
        const qsizetype nameWidth = std::max<qsizetype>(kTakingsPrintWidth - figures, 20);
        const auto line = [&](const QStringList &cells) {
            // value() gives an empty string for a cell a row lacks, so a short row prints blanks
            // there.
            QString text = FitField(cells.value(0), nameWidth);
            for (qsizetype c = 1; c < widths.size(); ++c)
                text += rightAligned(cells.value(c), widths[c] + kGap);
            // A table whose last column is empty in a row (no share) ends with blanks: none.
            while (text.endsWith(u' '))
                text.chop(1);
            return text;
        };
        TakingsPrintTable table;
        // Both positions are indices into printout.lines, taken just before the heading is
        // appended and after the last row. With no rows, lastLine equals headingLine.
        table.headingLine = printout.lines.size();
        printout.lines.append(line(m_headings));
        for (const QStringList &row : m_rows)
            printout.lines.append(line(row));
        table.lastLine = printout.lines.size() - 1;
        printout.tables.append(table);
    }

private:
    QStringList m_headings;
    QList<QStringList> m_rows;
};

} // namespace

TakingsPrintout takingsPrintout(const TakingsSummary &summary)
{
    // The euro sign and a blank, put before each money figure of the head.
    const QString euro = QStringLiteral("\u20AC ");
    // Each label is fitted to 20 characters, so the head's values start in one column.
    const auto figure = [](QStringView label, const QString &value) { return FitField(label, 20) + value; };
    TakingsPrintout printout;
    // A reference to printout.lines. Every append below lands directly in the printout, so the
    // positions the tables record count the head and the section titles above them.
    QStringList &lines = printout.lines;
    lines = QStringList{kTakingsFiscalNote.toString(), QString()};
    lines.append(figure(u"Incasso", euro + summary.takings.centsText()));
    lines.append(figure(u"Comande", QString::number(summary.orderCount())));
    lines.append(figure(u"Scontrino medio", euro + summary.average().centsText()));
    lines.append(figure(u"Tavoli serviti", QString::number(summary.tableCount())));
    if (!summary.problems.isEmpty())
        lines.append(QStringLiteral("Attenzione: ") + unreadableOrdersText(summary.problemFileCount()));
    for (const TakingsProblem &problem : summary.problems) {
        // The name and the reason on lines of their own: a name alone may take 112 characters.
        lines.append(QStringLiteral("  ") + problem.fileName);
        lines.append(QStringLiteral("    ")
                     + (problem.lineNumber > 0 ? QStringLiteral("riga %1: ").arg(problem.lineNumber) : QString())
                     + problem.reason);
    }
    if (!summary.quantityNotices.isEmpty())
        lines.append(QStringLiteral("Attenzione: ") + quantityNoticesText(summary.quantityNotices.size()));
    if (!summary.unrecognisedFiles.isEmpty()) {
        lines.append(QStringLiteral("Attenzione: ") + unrecognisedFilesText(summary.unrecognisedFiles.size())
                     + QStringLiteral(", non letti"));
        for (const QString &name : summary.unrecognisedFiles)
            lines.append(QStringLiteral("  ") + name);
    }

    lines.append(QString());
    lines.append(QStringLiteral("PER PORTATA"));
    lines.append(kTakingsCategoriesNote.toString());
    PrintedTable categories(
        {QStringLiteral("Portata"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    for (const CategoryTakings &category : summary.categories)
        categories.addRow({category.category, QString::number(category.quantity), category.amount.centsText(),
                           shareColumn(category.amount, summary.takings)});
    categories.appendTo(printout);

    lines.append(QString());
    lines.append(QStringLiteral("PIATTI PIÙ VENDUTI"));
    PrintedTable dishes(
        {QStringLiteral("Piatto"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    for (const DishTakings &dish : summary.dishes)
        dishes.addRow({dish.name, QString::number(dish.quantity), dish.amount.centsText(),
                       shareColumn(dish.amount, summary.takings)});
    dishes.appendTo(printout);

    lines.append(QString());
    lines.append(QStringLiteral("PER TAVOLO"));
    // This table has no share column. Its count is the number of order files of the table.
    PrintedTable tables({QStringLiteral("Tavolo"), QStringLiteral("Comande"), QStringLiteral("Importo")});
    for (const TableTakings &table : summary.tables)
        tables.addRow({table.table, QString::number(table.fileNames.size()), table.amount.centsText()});
    tables.appendTo(printout);
    return printout;
}

QStringList takingsPrintLines(const TakingsSummary &summary)
{
    // Builds the whole printout and returns only its lines, without the table positions.
    return takingsPrintout(summary).lines;
}

} // namespace brisella
