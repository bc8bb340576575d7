#include "core/EscPos.h"
#include "core/Ticket.h"
#include "report/TicketPicture.h"

#include <QDir>
#include <QImage>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

constexpr int kCell = 24;

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 110;
}

// The ink's extent within a band of rows of the picture: left, right (columns of pixels), and
// whether there is any.
struct Ink
{
    int left = -1;
    int right = -1;
    int pixels = 0;
};

Ink inkIn(const QImage &image, int top, int bottom)
{
    Ink ink;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            ++ink.pixels;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

// The rows of the picture's rows of print: the top margin is one cell.
int rowTop(int row)
{
    return (1 + row) * kCell;
}

// A row of pixels that is the cut's dashes: runs of the cut's colour broken by gaps, across
// the paper.
bool isCutRow(const QImage &image, int y)
{
    int dashes = 0;
    int changes = 0;
    bool previous = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool dash = (image.pixel(x, y) & 0xFFFFFF) == (ticketCutColour() & 0xFFFFFF);
        dashes += dash ? 1 : 0;
        changes += dash != previous ? 1 : 0;
        previous = dash;
    }
    return dashes > image.width() / 3 && changes > 10;
}

bool hasCut(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        if (isCutRow(image, y))
            return true;
    }
    return false;
}

// Saved where a person can look at it: the build's folder of pictures.
void keep(const QImage &image, const QString &name)
{
    const QString folder = QStringLiteral(BRISELLA_PICTURES_DIR);
    QDir().mkpath(folder);
    QVERIFY(image.save(folder + u'/' + name + u".png"_s));
}

Ticket sample(int columns)
{
    Ticket ticket;
    ticket.lines.append(ticketText(u"PIZZERIA"_s, columns, TicketAlign::Centre, true, true, true));
    ticket.lines.append(ticketText(u"Tavolo 12"_s, columns, TicketAlign::Left));
    ticket.lines.append(ticketRule(columns));
    ticket.lines.append(ticketText(u"àèéìòù €"_s, columns, TicketAlign::Right));
    return ticket;
}

} // namespace

// The roll's picture: what the preview shows and what a person looks at for a test's ticket.
class TestTicketPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paperIsAsWideAsItsColumns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("58 mm") << 32;
        QTest::newRow("80 mm") << 42;
        QTest::newRow("80 mm, small font") << 48;
    }
    // The paper holds its columns and a margin either side; a rule of dashes spans the columns.
    void paperIsAsWideAsItsColumns()
    {
        QFETCH(int, columns);
        TicketPrinterOptions options;
        options.columns = columns;
        const QImage image = ticketPicture(sample(columns), options, kCell);
        const TicketCell cell = ticketCellForHeight(kCell);
        QCOMPARE(image.width(), qRound((columns + 3) * cell.width));
        const Ink rule = inkIn(image, rowTop(3), rowTop(4));
        QVERIFY(rule.pixels > 0);
        QVERIFY2(std::abs((rule.right - rule.left) - (columns - 1) * cell.width) < 2 * cell.width,
                 qPrintable(u"rule from %1 to %2"_s.arg(rule.left).arg(rule.right)));
        keep(image, u"ticket-%1-columns"_s.arg(columns));
    }

    // A double-height line takes two rows, centred; a right-aligned line ends at the last column.
    void sizesAndAlignmentsAreThePrinters()
    {
        TicketPrinterOptions options;
        const Ticket ticket = sample(options.columns);
        const QImage image = ticketPicture(ticket, options, kCell);
        const TicketCell cell = ticketCellForHeight(kCell);
        const qreal paperLeft = 1.5 * cell.width;
        const qreal paperRight = paperLeft + options.columns * cell.width;

        const Ink heading = inkIn(image, rowTop(0), rowTop(2));
        QVERIFY(heading.pixels > 0);
        // Its glyphs are twice as tall as a line's: ink in both of its rows.
        QVERIFY(inkIn(image, rowTop(0), rowTop(0) + kCell / 2).pixels > 0);
        QVERIFY(inkIn(image, rowTop(1) + kCell / 2, rowTop(2)).pixels > 0);
        // Eight double-width characters are sixteen columns, in the middle of the paper.
        const qreal middle = (heading.left + heading.right) / 2.0;
        QVERIFY2(std::abs(middle - (paperLeft + paperRight) / 2) < 1.5 * cell.width,
                 qPrintable(QString::number(middle)));
        QVERIFY(heading.right - heading.left > 14 * cell.width);

        const Ink plain = inkIn(image, rowTop(2), rowTop(3));
        QVERIFY(plain.left >= paperLeft && plain.left < paperLeft + cell.width);
        QVERIFY(plain.right < paperLeft + 9 * cell.width);

        const Ink right = inkIn(image, rowTop(4), rowTop(5));
        QVERIFY(right.right <= paperRight && right.right > paperRight - cell.width);
        QVERIFY(right.left > paperRight - 9 * cell.width);
    }

    // The cut is drawn as a dashed line after the feed, and only when the printer cuts.
    void theCutIsDrawnWhenThePrinterCuts()
    {
        TicketPrinterOptions options;
        options.cut = true;
        const QImage cut = ticketPicture(sample(options.columns), options, kCell);
        QVERIFY(hasCut(cut));
        // Below the last line and the feed, not through the print.
        for (int y = 0; y < rowTop(5); ++y)
            QVERIFY(!isCutRow(cut, y));
        options.cut = false;
        const QImage uncut = ticketPicture(sample(options.columns), options, kCell);
        QVERIFY(!hasCut(uncut));
        QVERIFY(uncut.height() < cut.height());
    }
};

QTEST_MAIN(TestTicketPicture)
#include "tst_ticketpicture.moc"
