#pragma once

#include "core/Order.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace brisella {

struct AppContext;
struct PersistentScreenMakers;
class ScreenRegistry;

// What an on-demand screen shows when it is made to be looked at rather than by its opener
// (the screen tests that go over every screen): an archived order and its heading, the
// subject and message for the kitchen, a folder to list, an order to make the bill of.
struct ScreenSample
{
    Order order;
    QString orderFile;
    QString orderHeading;
    QString kitchenSubject;
    QString kitchenMessage;
    QString folder;
};

// One screen of the program. A persistent screen is the registry's and has no `make`; an
// on-demand screen is made by `make` over the persistent screen that opens it, as its
// opener makes it.
struct CatalogueScreen
{
    // The persistent screen's handle (frmAvvio); what an on-demand screen is ("help",
    // "price list Primi").
    QString name;
    std::function<std::unique_ptr<QWidget>(AppContext &, ScreenRegistry &, const ScreenSample &)> make;
};

// How the registry makes the persistent screens.
PersistentScreenMakers persistentScreenMakers();

// Every screen of the program, the persistent ones first. A new screen is one line here.
std::vector<CatalogueScreen> screenCatalogue();

} // namespace brisella
