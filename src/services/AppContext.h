#pragma once

#include "core/AppSettings.h"
#include "core/DataFolder.h"
#include "services/Clock.h"
#include "services/MessageService.h"
#include "services/OpenService.h"

#include <QString>

namespace brisella {

class ReportPrinter;
class TicketTransport;

// Everything a screen needs from outside itself. Production fills it with the real
// services at start-up; tests fill it with fakes and a temporary program folder.
struct AppContext
{
    MessageService &messages;
    OpenService &opener;
    Clock &clock;
    // Where printouts go: the print dialog in production, a PDF file in tests.
    ReportPrinter &printer;
    // Absolute, with its trailing "/": every data file is this followed by its bare name.
    QString programFolder;
    AppSettings settings;
    // The user's own settings folder of the program (~/.config/Brisella), where the chosen data
    // folder is kept; empty where there is none (tests that do not set one).
    QString userConfigFolder = {};
    // Why the program folder is the one in use.
    DataFolderSource programFolderSource = DataFolderSource::ProgramFolder;
    // Where tickets for the roll printers go; none where no printer can be reached (a
    // department then keeps WhatsApp and the bill A4).
    TicketTransport *tickets = nullptr;
};

} // namespace brisella
