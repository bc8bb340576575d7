#pragma once

// What a screen needs to run inside a benchmark: a temporary program folder and services
// that answer at once (messages say OK, nothing is opened, the clock stands still,
// printouts go to a PDF in the folder).

#include "AppContext.h"
#include "PdfReportPrinter.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace brisella::bench {

class SilentMessages final : public MessageService
{
public:
    MessageAnswer show(MessageKind kind, const QString &) override
    {
        return kind == MessageKind::Confirmation ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

class IdleOpener final : public OpenService
{
public:
    void open(const QString &) override {}
};

class StillClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 15), QTime(20, 5, 42)); }
};

struct BenchProgram
{
    QTemporaryDir folder;
    SilentMessages messages;
    IdleOpener opener;
    StillClock clock;
    PdfReportPrinter printer{folder.path() + QStringLiteral("/stampa.pdf")};
    AppContext context{messages, opener, clock, printer, folder.path() + QStringLiteral("/"), AppSettings{}};

    QString path(const QString &name) const { return folder.path() + QStringLiteral("/") + name; }
};

} // namespace brisella::bench
