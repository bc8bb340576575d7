#pragma once

// Every screen of the program, as the screen tests that go over all of them make it: the
// persistent ones as the program shows them, each on-demand one over the screen that opens
// it, with files that give it something to show. A new screen added here is checked by each
// of those tests at once.

#include "support/ProgramDriver.h"

#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/HelpTopics.h"
#include "core/OrderLine.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/datafolder/DataFolderScreen.h"
#include "screens/datafolder/FolderDialog.h"
#include "screens/help/CreditsScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/help/InfoScreen.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/KitchenNoteScreen.h"
#include "screens/orders/TableImportScreen.h"
#include "screens/pricelists/KitchenNotesListScreen.h"
#include "screens/takings/TakingsScreen.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

enum class ScreenKind {
    Persistent,
    CourseImport,
    TableImport,
    PriceList,
    TableList,
    Viewer,
    Dispatch,
    Help,
    Info,
    Credits,
    DataFolder,
    Takings,
    KitchenNote,
    KitchenNotesList,
    FolderChooser,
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

// The screen of the row, made as the program makes it over the screen that opens it; null
// for a persistent screen, which the program owns.
inline std::unique_ptr<QWidget> makeScreen(Program &program, ScreenKind kind, const QString &which)
{
    brisella::ScreenRegistry &screens = *program.registry;
    brisella::AppContext &context = *program.context;
    switch (kind) {
    case ScreenKind::Persistent:
        return nullptr;
    case ScreenKind::CourseImport:
        return std::make_unique<brisella::CourseImportScreen>(context, *brisella::findCourseCategory(which),
                                                              screens.frmOrdinazioni());
    case ScreenKind::TableImport:
        return std::make_unique<brisella::TableImportScreen>(context, screens.frmOrdinazioni());
    case ScreenKind::PriceList:
        return std::make_unique<brisella::PriceListScreen>(context, *brisella::findCourseCategory(which),
                                                           screens.frmMenuListini());
    case ScreenKind::TableList:
        return std::make_unique<brisella::TableListScreen>(context, screens.frmMenuListini());
    case ScreenKind::Viewer:
        return std::make_unique<brisella::OrderViewerScreen>(
            context, program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s),
            u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07"_s, screens.frmApriOrdinazioni());
    case ScreenKind::Dispatch:
        return std::make_unique<brisella::DispatchScreen>(context, u"Tavolo 7"_s, longKitchenMessage(),
                                                          screens.frmOrdinazioni());
    case ScreenKind::Help: {
        auto help = std::make_unique<brisella::HelpScreen>(context, screens.frmAvvio());
        help->setTopic(brisella::overviewHelpTopic());
        return help;
    }
    case ScreenKind::Info:
        return std::make_unique<brisella::InfoScreen>(context, screens.frmAvvio());
    case ScreenKind::Credits:
        return std::make_unique<brisella::CreditsScreen>(context, screens.frmAvvio());
    case ScreenKind::DataFolder:
        return std::make_unique<brisella::DataFolderScreen>(context, screens.frmAvvio());
    case ScreenKind::Takings:
        return makeTakingsScreen(program, which);
    case ScreenKind::FolderChooser:
        // Over the sources' folder: sub-folders and files of every kind to list.
        return std::make_unique<brisella::FolderDialog>(screens.frmAvvio(), QStringLiteral(BRISELLA_SOURCE_DIR));
    case ScreenKind::KitchenNote:
    case ScreenKind::KitchenNotesList: {
        // The example trattoria's quick notes, so the list shows rows.
        QFile::copy(QStringLiteral(BRISELLA_SOURCE_DIR "/examples/Elenco_Varianti.lst"),
                    program.path(u"Elenco_Varianti.lst"_s));
        if (kind == ScreenKind::KitchenNote)
            return std::make_unique<brisella::KitchenNoteScreen>(context, screens.frmOrdinazioni());
        return std::make_unique<brisella::KitchenNotesListScreen>(context, screens.frmMenuListini());
    }
    }
    return nullptr;
}

Q_DECLARE_METATYPE(ScreenKind)

// The rows of a test that goes over every screen: the columns "kind" and "which".
inline void addScreenRows()
{
    QTest::addColumn<ScreenKind>("kind");
    QTest::addColumn<QString>("which");
    for (const char *name : {"frmPassword", "frmCambiaPassword", "frmAvvio", "frmMenuListini", "frmMenuOrdinazioni",
                             "frmOrdinazioni", "frmApriOrdinazioni"})
        QTest::newRow(name) << ScreenKind::Persistent << QString::fromLatin1(name);
    for (const brisella::CourseCategory &category : brisella::courseCategories()) {
        QTest::addRow("course import %s", qPrintable(category.key)) << ScreenKind::CourseImport << category.key;
        QTest::addRow("price list %s", qPrintable(category.key)) << ScreenKind::PriceList << category.key;
    }
    QTest::newRow("table import") << ScreenKind::TableImport << QString();
    QTest::newRow("table list") << ScreenKind::TableList << QString();
    QTest::newRow("kitchen note") << ScreenKind::KitchenNote << QString();
    QTest::newRow("kitchen notes list") << ScreenKind::KitchenNotesList << QString();
    QTest::newRow("order viewer") << ScreenKind::Viewer << QString();
    QTest::newRow("dispatch") << ScreenKind::Dispatch << QString();
    QTest::newRow("help") << ScreenKind::Help << QString();
    QTest::newRow("information") << ScreenKind::Info << QString();
    QTest::newRow("credits") << ScreenKind::Credits << QString();
    QTest::newRow("data folder") << ScreenKind::DataFolder << QString();
    QTest::newRow("takings today") << ScreenKind::Takings << QString();
    QTest::newRow("takings month") << ScreenKind::Takings << u"optQuestoMese"_s;
    QTest::newRow("folder chooser") << ScreenKind::FolderChooser << QString();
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
