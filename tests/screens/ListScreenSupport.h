#pragma once

#include "ScreenTestSupport.h"

#include "core/CourseCategory.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/TableListScreen.h"

#include <memory>

// The price-list screens and the table-list screen, named as the tests' rows name them:
// a category key ("Primi", "Pizze") or kTables for the table list.
inline const QString kTables = u"Tavoli"_s;

// The file the screen of that name reads and writes.
inline QString fileOf(const QString &which)
{
    return which == kTables ? u"Elenco_Tavoli.lst"_s : brisella::findCourseCategory(which)->priceListFile;
}

// The screen shown and active, driven as the price-list menu would, without the menu's modal loop.
inline std::unique_ptr<brisella::ListEditorScreen> openListScreen(Program &program, const QString &which)
{
    std::unique_ptr<brisella::ListEditorScreen> screen;
    if (which == kTables)
        screen = std::make_unique<brisella::TableListScreen>(*program.context, nullptr);
    else
        screen = std::make_unique<brisella::PriceListScreen>(*program.context, *brisella::findCourseCategory(which),
                                                             nullptr);
    screen->show();
    if (!activate(screen.get()))
        qWarning("the screen did not become active");
    return screen;
}
