/*
 * Builds the two lists the program's screens come from: the makers the registry uses for its eight
 * persistent screens, and the catalogue of every screen. Persistent screens enter the catalogue
 * under their handle with an empty `make`, since the registry makes and keeps them itself. Each
 * on-demand screen gets a `make` that builds it from the context and the `ScreenSample`, parented
 * on the persistent screen the registry returns as its opener. A persistent opener such as
 * `frmOrdinazioni` must therefore already be made when an on-demand `make` runs.
 */
#include "app/ScreenCatalogue.h"

#include "core/CourseCategory.h"
#include "core/HelpTopics.h"
#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/bill/BillScreen.h"
#include "screens/datafolder/DataFolderScreen.h"
#include "screens/datafolder/FolderDialog.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/help/CreditsScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/help/InfoScreen.h"
#include "screens/launcher/LauncherScreen.h"
#include "screens/login/ChangePasswordScreen.h"
#include "screens/login/LoginScreen.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/KitchenNoteScreen.h"
#include "screens/orders/OrderScreen.h"
#include "screens/orders/OrdersMenuScreen.h"
#include "screens/orders/TableImportScreen.h"
#include "screens/pricelists/BillSettingsScreen.h"
#include "screens/pricelists/KitchenNotesListScreen.h"
#include "screens/pricelists/PriceListMenuScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/PrintersScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "screens/takings/TakingsScreen.h"

namespace brisella {

namespace {

using Context = AppContext;
using Registry = ScreenRegistry;
using Sample = ScreenSample;

// A screen made by a function of the context, the registry and the sample.
template <typename Make>
CatalogueScreen onDemand(const QString &name, Make make)
{
    // The lambda copies `make`, and its return type turns each screen's own `unique_ptr` into the
    // `unique_ptr<QWidget>` that `CatalogueScreen::make` holds.
    return {name,
            [make](Context &c, Registry &r, const Sample &s) -> std::unique_ptr<QWidget> { return make(c, r, s); }};
}

} // namespace

PersistentScreenMakers persistentScreenMakers()
{
    // Each field is a function that returns a raw `new` screen, made from the context and the
    // registry alone.
    PersistentScreenMakers makers;
    makers.login = [](Context &c, Registry &r) { return new LoginScreen(c, r); };
    makers.changePassword = [](Context &c, Registry &r) { return new ChangePasswordScreen(c, r); };
    makers.launcher = [](Context &c, Registry &r) { return new LauncherScreen(c, r); };
    makers.archiveBrowser = [](Context &c, Registry &r) { return new ArchiveBrowserScreen(c, r); };
    makers.priceListMenu = [](Context &c, Registry &r) { return new PriceListMenuScreen(c, r); };
    makers.ordersMenu = [](Context &c, Registry &r) { return new OrdersMenuScreen(c, r); };
    makers.order = [](Context &c, Registry &r) { return new OrderScreen(c, r); };
    makers.takings = [](Context &c, Registry &r) { return new TakingsScreen(c, r); };
    return makers;
}

// The registry's one-argument constructor is defined here rather than beside the registry, and
// hands the makers above to its two-argument form.
ScreenRegistry::ScreenRegistry(AppContext &context) : ScreenRegistry(context, persistentScreenMakers())
{}

std::vector<CatalogueScreen> screenCatalogue()
{
    std::vector<CatalogueScreen> screens;
    // An empty `make` is what marks these eight handles as persistent. They are pushed first so
    // the catalogue keeps persistent screens ahead of on-demand ones.
    for (const char *handle : {"frmPassword", "frmCambiaPassword", "frmAvvio", "frmMenuListini", "frmMenuOrdinazioni",
                               "frmOrdinazioni", "frmApriOrdinazioni", "frmRiepilogoIncassi"})
        screens.push_back({QString::fromLatin1(handle), {}});
    // Each course category adds two entries named after its key: a course import screen over
    // `frmOrdinazioni` and a price list screen over `frmMenuListini`.
    for (const CourseCategory &category : courseCategories()) {
        screens.push_back(
            onDemand(QStringLiteral("course import ") + category.key, [&category](Context &c, Registry &r, auto &) {
                return std::make_unique<CourseImportScreen>(c, category, r.frmOrdinazioni());
            }));
        screens.push_back(
            onDemand(QStringLiteral("price list ") + category.key, [&category](Context &c, Registry &r, auto &) {
                return std::make_unique<PriceListScreen>(c, category, r.frmMenuListini());
            }));
    }
    screens.push_back(onDemand(QStringLiteral("table import"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<TableImportScreen>(c, r.frmOrdinazioni());
    }));
    screens.push_back(onDemand(QStringLiteral("table list"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<TableListScreen>(c, r.frmMenuListini());
    }));
    screens.push_back(onDemand(QStringLiteral("kitchen note"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<KitchenNoteScreen>(c, r.frmOrdinazioni());
    }));
    screens.push_back(onDemand(QStringLiteral("kitchen notes list"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<KitchenNotesListScreen>(c, r.frmMenuListini());
    }));
    screens.push_back(onDemand(QStringLiteral("bill settings"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<BillSettingsScreen>(c, r.frmMenuListini());
    }));
    screens.push_back(onDemand(QStringLiteral("printers"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<PrintersScreen>(c, r.frmMenuListini());
    }));
    // The order viewer shows the sample's archived order file under its heading, opened over
    // `frmApriOrdinazioni`.
    screens.push_back(onDemand(QStringLiteral("order viewer"), [](Context &c, Registry &r, const Sample &s) {
        return std::make_unique<OrderViewerScreen>(c, s.orderFile, s.orderHeading, r.frmApriOrdinazioni());
    }));
    // The bill is made editable from the sample order, with amounts in the `LastCharacters`
    // column.
    screens.push_back(onDemand(QStringLiteral("bill"), [](Context &c, Registry &r, const Sample &s) {
        return std::make_unique<BillScreen>(c, s.order, BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                                            r.frmOrdinazioni());
    }));
    screens.push_back(onDemand(QStringLiteral("dispatch"), [](Context &c, Registry &r, const Sample &s) {
        return std::make_unique<DispatchScreen>(c, s.kitchenSubject, s.kitchenMessage, r.frmOrdinazioni());
    }));
    // The help screen is given the overview topic before it is returned, so a freshly made help
    // screen already shows a topic.
    screens.push_back(onDemand(QStringLiteral("help"), [](Context &c, Registry &r, auto &) {
        auto help = std::make_unique<HelpScreen>(c, r.frmAvvio());
        help->setTopic(overviewHelpTopic());
        return help;
    }));
    screens.push_back(onDemand(QStringLiteral("information"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<InfoScreen>(c, r.frmAvvio());
    }));
    screens.push_back(onDemand(QStringLiteral("credits"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<CreditsScreen>(c, r.frmAvvio());
    }));
    screens.push_back(onDemand(QStringLiteral("data folder"), [](Context &c, Registry &r, auto &) {
        return std::make_unique<DataFolderScreen>(c, r.frmAvvio());
    }));
    // The folder chooser is the only entry that ignores the context, needing just its opener and
    // the sample's folder to list.
    screens.push_back(onDemand(QStringLiteral("folder chooser"), [](Context &, Registry &r, const Sample &s) {
        return std::make_unique<FolderDialog>(r.frmAvvio(), s.folder);
    }));
    // The order is persistent handles, then the two screens for each category, then the fixed
    // on-demand screens.
    return screens;
}

} // namespace brisella
