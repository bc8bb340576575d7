#pragma once

#include "services/TicketTransport.h"

namespace brisella {

// The real transports, chosen by the printer's setup: TCP with Qt Network, a device file, or
// the system's queue (lp, raw). Each gives up after its time-out.
class SystemTicketTransport final : public TicketTransport
{
public:
    static constexpr int kTimeoutMs = 3000;
    void send(const PrinterSetup &printer, const QByteArray &bytes, QObject *receiver,
              std::function<void(const TicketDelivery &)> done) override;
};

} // namespace brisella
