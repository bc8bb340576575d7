#pragma once

// Three roll printers of our own on loopback, one a department, and the departments' settings
// that send to them: the kitchen of the tests and the benchmarks that press "Invia".

#include "support/FakeTicketPrinter.h"

#include "core/PrinterSettings.h"

#include <array>
#include <memory>

struct LoopbackKitchen
{
    std::array<std::unique_ptr<FakeTicketPrinter>, brisella::kDepartmentCount> printers;
    brisella::KitchenPrinters setup = brisella::KitchenPrinters::defaults();

    LoopbackKitchen()
    {
        for (int department = 0; department < brisella::kDepartmentCount; ++department) {
            auto &printer = printers.at(static_cast<std::size_t>(department));
            printer = std::make_unique<FakeTicketPrinter>();
            brisella::PrinterSetup &to = setup.departments.at(static_cast<std::size_t>(department)).printer;
            to.transport = brisella::PrinterTransport::Network;
            to.host = printer->host();
            to.port = printer->port();
        }
    }

    FakeTicketPrinter &operator[](int department) { return *printers.at(static_cast<std::size_t>(department)); }
    qsizetype ticketCount() const
    {
        qsizetype all = 0;
        for (const auto &printer : printers)
            all += printer->tickets().size();
        return all;
    }
};
