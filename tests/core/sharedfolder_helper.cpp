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

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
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
    if (args.size() == 4 && args[1] == u"edit")
        return edit(args[2], args[3] == u"price" ? ListKind::PriceList : ListKind::Entries);
    std::fprintf(stderr, "usage: sharedfolder_helper race FOLDER TILL ROUNDS GOFILE | crash FOLDER FIRST | edit FILE "
                         "price|entries\n");
    return 2;
}
