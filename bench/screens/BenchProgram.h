#pragma once

// What a screen needs to run inside a benchmark: a temporary program folder and services
// that answer at once (messages say OK, what would be opened is only noted, the clock stands still,
// printouts go to a PDF in the folder).

#include "support/FakeServices.h"

#include "core/ListFile.h"
#include "report/PdfReportPrinter.h"
#include "services/AppContext.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace brisella::bench {

struct BenchProgram
{
    QTemporaryDir folder;
    SilentMessageService messages;
    RecordingOpener opener;
    FixedClock clock;
    PdfReportPrinter printer{folder.path() + QStringLiteral("/stampa.pdf")};
    AppContext context{messages, opener, clock, printer, folder.path() + QStringLiteral("/"), AppSettings{}};

    QString path(const QString &name) const { return folder.path() + QStringLiteral("/") + name; }
};

// A price list of `count` lines in no particular order, upper and lower case and accented
// letters mixed, so that sorting has real work to do.
inline QStringList scrambledPriceList(int count)
{
    static const QStringList dishes{QStringLiteral("Spritz al bitter"),
                                    QStringLiteral("negroni sbagliato"),
                                    QStringLiteral("Crème brûlée"),
                                    QStringLiteral("Tiramisù della casa"),
                                    QStringLiteral("affogato al caffè"),
                                    QStringLiteral("Orata al forno"),
                                    QStringLiteral("spaghetti alla carbonara"),
                                    QStringLiteral("Tagliatelle al ragù")};
    static const QStringList prices{QStringLiteral("12,50"), QStringLiteral("3,00"), QStringLiteral("148,90"),
                                    QStringLiteral("0,99"), QStringLiteral("1,125")};
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A multiplicative scramble of the number spreads neighbours across the alphabet.
        const int key = static_cast<int>((static_cast<qint64>(i) * 7919) % count);
        lines.append(buildPriceListLine(dishes[key % dishes.size()] + QStringLiteral(" n. ") + QString::number(key),
                                        prices[i % prices.size()]));
    }
    return lines;
}

// Counts the paint events of the widgets it watches, so a benchmark can check once that
// what it times includes the drawing.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the screen once, untimed, and checks that its list "lstRecords" then holds `count`
// entries and was painted, so that the timed openings measure the whole of it. Says why not
// through the state when the screen falls short.
inline bool opensWithWholeList(benchmark::State &state, QWidget &screen, int count)
{
    // A list editor's list is a view over a model; the pick screens' an item widget.
    auto *list = screen.findChild<QAbstractItemView *>(QStringLiteral("lstRecords"));
    PaintCounter paints;
    if (list)
        list->viewport()->installEventFilter(&paints);
    screen.show();
    QCoreApplication::processEvents();
    if (!list || list->model()->rowCount() != count) {
        state.SkipWithError("the screen did not list every line of the price list");
        return false;
    }
    if (paints.count == 0) {
        state.SkipWithError("the list was never painted, so the figure would leave the drawing out");
        return false;
    }
    return true;
}

// Times the opening of a screen made by `make`: shown and painted inside the timing,
// destroyed outside it. `count` is the number of entries each opening lists.
template <typename Make>
void timeOpenings(benchmark::State &state, int count, Make make)
{
    for (auto _ : state) {
        auto screen = make();
        screen->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        screen.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace brisella::bench
