// A till in a box, for the shared-folder tests: saves files of the program folder the way
// the screens do, as its own process, so that tests can race two of them or kill one
// with SIGKILL in the middle of a save.
//
//   sharedfolder_helper race FOLDER TILL ROUNDS GOFILE
//       waits until GOFILE exists, then for each round saves an order for table "R<round>"
//       stamped with the same moment as the other till's, and saves it once more as the
//       same order; prints "saved <round> <file name>" for each.
//   sharedfolder_helper crash FOLDER FIRST
//       prints "ready", then saves every kind of data file, version after version from
//       version FIRST on, until it is killed. Each version's content tells its version
//       (see SharedFolderFiles.h).
//   sharedfolder_helper replace FOLDER ROUNDS
//       prints "ready", then ROUNDS times saves the price list, the table list, the settings
//       and the password again, each with its first version's content, as a till whose user
//       saves them unchanged; a save the share refuses for the moment (a reader holds the
//       file open) is tried again. Prints "done".
//   sharedfolder_helper saveall FOLDER TILL
//       saves every kind of data file once, each telling TILL, and an order for table TILL;
//       prints "saved", or what failed and why.
//   sharedfolder_helper edit FILE price|entries
//       a list editor on FILE, driven line by line from standard input, as the list screens
//       work: "open" reads the list and remembers its version, "add ENTRY" and "remove ENTRY"
//       change the list in memory, "save here|there" saves it as "Salva e chiudi" does,
//       answering a conflict by keeping this till's or the other till's entries, "quit" ends.
//       Each command answers one line: "opened N", "added", "removed", "saved STATUS ASKED..."
//       with the names of the conflicts it was asked about.

#include "SharedFolderFiles.h"

#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/PasswordStore.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

using namespace brisella;

namespace {

int race(const QString &folder, const QString &till, int rounds, const QString &goFile)
{
    while (!QFile::exists(goFile))
        QThread::usleep(200);
    for (int round = 0; round < rounds; ++round) {
        const OrderHeader header = sharedfolder::raceHeader(round);
        const OrderSave first = saveOrder(folder, header, sharedfolder::raceLines(till, round, 1));
        if (first.result != SaveOrderResult::Saved) {
            std::printf("failed %d\n", round);
            return 1;
        }
        // The same order saved again from the same screen replaces only its own file.
        const OrderSave again =
            saveOrder(folder, first.header, sharedfolder::raceLines(till, round, 2), first.fileName);
        if (again.result != SaveOrderResult::Saved || again.fileName != first.fileName) {
            std::printf("failed again %d\n", round);
            return 1;
        }
        std::printf("saved %d %s\n", round, first.fileName.toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
}

[[noreturn]] void crash(const QString &folder, int first)
{
    std::printf("ready\n");
    std::fflush(stdout);
    const QString order = sharedfolder::crashOrderName();
    for (int version = first;; ++version) {
        writeListFile(folder + u'/' + sharedfolder::kPriceList, sharedfolder::listLines(u"Piatto", version));
        writeListFile(folder + u'/' + sharedfolder::kTableList, sharedfolder::listLines(u"Tavolo", version));
        saveOrder(folder, sharedfolder::crashOrderHeader(), sharedfolder::listLines(u"Comanda", version), order);
        iniWriteString(folder + u'/' + sharedfolder::kSettings, sharedfolder::kSettingsSection,
                       sharedfolder::kSettingsKey, QString::number(version));
        WriteStoredPassword(folder, sharedfolder::password(version));
    }
}

// Saves again until the save goes through: a network share refuses to replace a file that
// a reader holds open at that moment, and the user would press "Salva" once more.
bool saveUntilDone(const std::function<bool()> &save)
{
    for (int attempt = 0; attempt < 20000; ++attempt) {
        if (save())
            return true;
        QThread::usleep(500);
    }
    return false;
}

int replace(const QString &folder, int rounds)
{
    std::printf("ready\n");
    std::fflush(stdout);
    const QStringList prices = sharedfolder::listLines(u"Piatto", 1);
    const QStringList tables = sharedfolder::listLines(u"Tavolo", 1);
    for (int round = 0; round < rounds; ++round) {
        const bool saved =
            saveUntilDone([&] { return writeListFile(folder + u'/' + sharedfolder::kPriceList, prices); })
            && saveUntilDone([&] { return writeListFile(folder + u'/' + sharedfolder::kTableList, tables); })
            && saveUntilDone([&] {
                   return iniWriteString(folder + u'/' + sharedfolder::kSettings, sharedfolder::kSettingsSection,
                                         sharedfolder::kSettingsKey, QStringLiteral("1"));
               })
            && saveUntilDone(
                [&] { return WriteStoredPassword(folder, sharedfolder::password(1)) == WritePasswordResult::Written; });
        if (!saved) {
            std::printf("failed %d\n", round);
            return 1;
        }
    }
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}

int saveAll(const QString &folder, const QString &till)
{
    const QStringList lines = sharedfolder::listLines(till, 1);
    const QList<std::pair<QString, FileWriteResult>> saves{
        {sharedfolder::kPriceList,
         writeTextFile(folder + u'/' + sharedfolder::kPriceList, lines, FileWriteMode::Replace)},
        {sharedfolder::kTableList,
         writeTextFile(folder + u'/' + sharedfolder::kTableList, lines, FileWriteMode::Replace)},
    };
    for (const auto &[name, result] : saves) {
        if (!result.written()) {
            std::printf("failed %s: %s\n", qPrintable(name), qPrintable(result.reason));
            return 1;
        }
    }
    if (!iniWriteString(folder + u'/' + sharedfolder::kSettings, sharedfolder::kSettingsSection,
                        sharedfolder::kSettingsKey, till)) {
        std::printf("failed %s\n", qPrintable(sharedfolder::kSettings));
        return 1;
    }
    if (WriteStoredPassword(folder, QStringLiteral("PW") + till) != WritePasswordResult::Written) {
        std::printf("failed %s\n", qPrintable(kPasswordFile.toString()));
        return 1;
    }
    const OrderSave order = saveOrder(folder, {till, QStringLiteral("01/03/2030"), QStringLiteral("12:00:00")}, lines);
    if (order.result != SaveOrderResult::Saved) {
        std::printf("failed the order\n");
        return 1;
    }
    std::printf("saved\n");
    return 0;
}

const char *statusWord(ListSaveStatus status)
{
    switch (status) {
    case ListSaveStatus::Saved:
        return "saved";
    case ListSaveStatus::Merged:
        return "merged";
    case ListSaveStatus::Unchanged:
        return "unchanged";
    case ListSaveStatus::Recreated:
        return "recreated";
    case ListSaveStatus::NotReplaced:
        return "not-replaced";
    case ListSaveStatus::Declined:
        return "declined";
    case ListSaveStatus::Failed:
        return "failed";
    }
    return "?";
}

int edit(const QString &path, ListKind kind)
{
    OpenedListFile opened;
    QStringList entries;
    std::string input;
    while (std::getline(std::cin, input)) {
        const QString line = QString::fromStdString(input);
        QString answer;
        if (line == u"open") {
            opened = openListFile(path);
            entries = opened.read.lines;
            answer = QStringLiteral("opened %1").arg(entries.size());
        } else if (line.startsWith(u"add ")) {
            entries.append(line.sliced(4));
            sortListEntries(entries);
            answer = QStringLiteral("added");
        } else if (line.startsWith(u"remove ")) {
            answer = entries.removeOne(line.sliced(7)) ? QStringLiteral("removed") : QStringLiteral("absent");
        } else if (line.startsWith(u"save ")) {
            const bool keepHere = line.sliced(5) == u"here";
            QStringList asked;
            const ListSaveStatus status = saveListEdits(path, opened.version, opened.read.lines, entries, kind,
                                                        {[&](const ListConflict &conflict) {
                                                             asked.append(conflict.name);
                                                             return keepHere;
                                                         },
                                                         [] { return false; }});
            answer = QString::fromLatin1(statusWord(status));
            for (const QString &name : std::as_const(asked))
                answer += u' ' + name;
        } else if (line == u"quit") {
            return 0;
        } else {
            answer = QStringLiteral("unknown");
        }
        std::printf("%s\n", answer.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == u"race")
        return race(args[2], args[3], args[4].toInt(), args[5]);
    if (args.size() == 4 && args[1] == u"crash")
        crash(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == u"replace")
        return replace(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == u"saveall")
        return saveAll(args[2], args[3]);
    if (args.size() == 4 && args[1] == u"edit")
        return edit(args[2], args[3] == u"price" ? ListKind::PriceList : ListKind::Entries);
    std::fprintf(stderr, "usage: sharedfolder_helper race FOLDER TILL ROUNDS GOFILE | crash FOLDER FIRST | replace "
                         "FOLDER ROUNDS | saveall FOLDER TILL | edit FILE price|entries\n");
    return 2;
}
