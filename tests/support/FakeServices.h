#pragma once

// The services a program under test receives besides its message boxes: an opener that only
// remembers, a clock that stands still, and a message service that answers every box at once.

#include "services/AppContext.h"

#include <QDateTime>
#include <QStringList>

// The open service of the tests: remembers what it was asked to open.
class RecordingOpener final : public brisella::OpenService
{
public:
    void open(const QString &target) override { opened.append(target); }
    QStringList opened;
};

// Stands at one moment, which a test may move.
class FixedClock final : public brisella::Clock
{
public:
    QDateTime now() const override { return moment; }
    QDateTime moment = QDateTime(QDate(2026, 12, 15), QTime(20, 5, 42));
};

// Answers every box at once, as a cashier who always agrees would: "Sì" to a question, OK to
// the rest. For runs that time the screens rather than check their boxes.
class SilentMessageService final : public brisella::MessageService
{
public:
    brisella::MessageAnswer show(brisella::MessageKind kind, const QString &) override
    {
        return kind == brisella::MessageKind::Confirmation ? brisella::MessageAnswer::Yes : brisella::MessageAnswer::Ok;
    }
    int choose(const QString &, const QStringList &, int defaultButton) override { return defaultButton; }
};
