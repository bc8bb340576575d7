#pragma once

// Every screen of the program's catalogue (app/ScreenCatalogue), as the screen tests that go
// over all of them make it: the persistent ones as the program shows them, each on-demand
// one over the screen that opens it, with files that give it something to show. A screen
// added to the catalogue is checked by each of those tests at once.

#include "support/ProgramDriver.h"

#include "app/ScreenCatalogue.h"
#include "core/BillLines.h"
#include "core/BillSettings.h"
#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/OrderLine.h"
// The screens the tests that include this drive beyond the catalogue's rows.
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/OrderScreen.h"
#include "screens/takings/TakingsScreen.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

// A row of the catalogue, or the takings summary over the example trattoria, which needs
// its archive and a period to show.
enum class ScreenKind {
    Catalogue,
    Takings,
};

// The kitchen's message of a long order, twenty lines of a busy table.
inline QString longKitchenMessage()
{
    QStringList lines;
    for (int line = 1; line <= 20; ++line)
        lines.append(brisella::buildOrderLine(QString::number(line % 4 + 1),
                                              u"Pizza della casa numero %1 con bufala"_s.arg(line), u"9,50"_s));
    return brisella::BuildDispatchMessage(lines);
}

// A table of four: a dozen dishes and drinks, the covers, and a bill of 10 % service with a
// heading and a closing line in the program folder, so the bill screen has all to show.
inline brisella::Order sampleBillOrder(const QString &programFolder)
{
    brisella::BillSettings settings;
    settings.headingLines = {u"Trattoria da Mario"_s, u"Via Roma 1, Bologna"_s};
    settings.coverCharge = brisella::Money::fromText(u"2,00").value();
    settings.servicePercent = brisella::Money::fromText(u"10").value();
    settings.closingLine = u"Grazie e arrivederci"_s;
    QString error;
    if (!brisella::writeBillSettings(programFolder, settings, error))
        qWarning("the bill's settings were not written: %s", qPrintable(error));
    brisella::Order order;
    order.table = u"7"_s;
    order.moment = QDateTime(QDate(2023, 11, 6), QTime(20, 15, 7));
    const struct
    {
        const char16_t *quantity;
        const char16_t *name;
        const char16_t *amount;
    } dishes[] = {
        {u"2", u"Bruschetta al pomodoro", u"7,00"},
        {u"1", u"Tagliere di salumi", u"12,00"},
        {u"2", u"Tagliatelle al ragù", u"22,00"},
        {u"1", u"Risotto ai funghi porcini", u"13,50"},
        {u"1", u"Tagliata di manzo con rucola", u"18,00"},
        {u"1", u"Grigliata di pesce", u"19,50"},
        {u"2", u"Patate al forno", u"8,00"},
        {u"1", u"Tiramisù", u"5,50"},
        {u"1", u"Vino rosso della casa 1 l", u"12,00"},
        {u"2", u"Acqua minerale 0,75 l", u"5,00"},
        {u"3", u"Caffè", u"4,50"},
    };
    for (const auto &dish : dishes)
        order.lines.append(brisella::OrderLine::dish(dish.quantity, dish.name, dish.amount));
    brisella::setCoverLine(order, 4, settings.coverCharge);
    return order;
}

// The takings summary over the example trattoria, on the period of the quick choice named
// (its button), or on today, which has no orders and offers the latest day that has some.
inline std::unique_ptr<QWidget> makeTakingsScreen(Program &program, const QString &choice)
{
    const QDir examples(QStringLiteral(BRISELLA_SOURCE_DIR "/examples"));
    for (const QString &name : examples.entryList({QStringLiteral("*.lst")}, QDir::Files))
        QFile::copy(examples.filePath(name), program.path(name));
    const QDir archive(examples.filePath(QStringLiteral("archivio")));
    for (const QString &name : archive.entryList({QStringLiteral("*.eur")}, QDir::Files))
        QFile::copy(archive.filePath(name), program.path(name));
    auto screen = std::make_unique<brisella::TakingsScreen>(*program.context, *program.registry);
    QSignalSpy shown(screen.get(), &brisella::TakingsScreen::summaryShown);
    screen->show();
    if (!shown.wait(10000))
        qWarning("the takings screen showed no summary");
    if (!choice.isEmpty()) {
        click(screen.get(), choice);
        if (!shown.wait(10000))
            qWarning("the takings screen showed no summary of %s", qPrintable(choice));
    }
    return screen;
}

// The on-demand screen of the catalogue named, made over the screen that opens it with
// files that give it something to show; null for a persistent screen, which the program owns.
inline std::unique_ptr<QWidget> makeScreen(Program &program, ScreenKind kind, const QString &which)
{
    if (kind == ScreenKind::Takings)
        return makeTakingsScreen(program, which);
    // The example trattoria's quick notes, so the lists of notes show rows.
    if (which.startsWith(u"kitchen note"))
        QFile::copy(QStringLiteral(BRISELLA_SOURCE_DIR "/examples/Elenco_Varianti.lst"),
                    program.path(u"Elenco_Varianti.lst"_s));
    brisella::ScreenSample sample;
    sample.orderFile = program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s);
    sample.orderHeading = u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07"_s;
    sample.kitchenSubject = u"Tavolo 7"_s;
    if (which == u"bill")
        sample.order = sampleBillOrder(program.context->programFolder);
    sample.kitchenMessage = longKitchenMessage();
    // The sources' folder: sub-folders and files of every kind to list.
    sample.folder = QStringLiteral(BRISELLA_SOURCE_DIR);
    for (const brisella::CatalogueScreen &entry : brisella::screenCatalogue()) {
        if (entry.name == which)
            return entry.make ? entry.make(*program.context, *program.registry, sample) : nullptr;
    }
    qFatal("no screen %s in the catalogue", qPrintable(which));
}

Q_DECLARE_METATYPE(ScreenKind)

// The rows of a test that goes over every screen: the columns "kind" and "which".
inline void addScreenRows()
{
    QTest::addColumn<ScreenKind>("kind");
    QTest::addColumn<QString>("which");
    for (const brisella::CatalogueScreen &entry : brisella::screenCatalogue()) {
        if (entry.name == u"frmRiepilogoIncassi") {
            QTest::newRow("takings today") << ScreenKind::Takings << QString();
            QTest::newRow("takings month") << ScreenKind::Takings << u"optQuestoMese"_s;
        } else {
            QTest::newRow(qPrintable(entry.name)) << ScreenKind::Catalogue << entry.name;
        }
    }
}

// The screen of the row on view: made and shown (kept in `made`), or the persistent screen
// put on view as the program does.
inline QWidget *showCatalogueScreen(Program &program, ScreenKind kind, const QString &which,
                                    std::unique_ptr<QWidget> &made)
{
    made = makeScreen(program, kind, which);
    QWidget *screen = made ? made.get() : showPersistentScreen(program, which);
    if (made)
        screen->show();
    return screen;
}
