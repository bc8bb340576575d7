// Order lines and totals: a built line keeps its columns, and the total the order screen
// shows equals the total the order viewer computes from the saved file.
#include "FuzzInput.h"

#include "OrderArchive.h"
#include "OrderLine.h"
#include "TextHelpers.h"
#include "Windows1252.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brisella;
using brisella::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    fuzz::Input input(data, size);

    QStringList lines;
    while (!input.atEnd() && lines.size() < 40) {
        const QString quantity = QString::number(1 + (input.byte() << 8 | input.byte()) % 12000);
        // A name as a list file gives it: one trimmed line.
        QString name = input.text();
        name.remove(u'\r');
        name.remove(u'\n');
        name = TrimBlanks(name);
        const QString amount = NormaliseMoneyText(input.text());
        const QString line = BuildOrderLine(quantity, name, amount);
        check(encodeWindows1252(line).size() == kOrderLineLength, "a line is 73 characters in the file",
              fuzz::shown(line));
        check(OrderLineQuantityAndName(line) == TrimBlanks(Left(line, kOrderQuantityWidth + kOrderNameWidth)),
              "quantity and name are the first 54 characters");
        const std::optional<double> built = OrderLineAmount(line);
        const std::optional<double> stored = StoredOrderLineAmount(TrimBlanks(line));
        check(built == stored, "both amount columns read the same amount", fuzz::shown(line));
        lines.append(line);
    }
    if (lines.isEmpty())
        return 0;

    const QString onScreen = OrderTotalText(lines);
    const OrderHeader header{QStringLiteral("1"), QStringLiteral("01/02/2024"), QStringLiteral("09:03:07")};
    check(SaveOrder(folder.path(), header, lines) == SaveOrderResult::Saved, "the order is saved");
    const QStringList saved = ListArchiveFiles(folder.path());
    check(saved.size() == 1, "one archive file");
    const QString path = QDir(folder.path()).filePath(saved.front());
    const QStringList read = ReadArchiveFile(path);
    QFile::remove(path);
    check(read.size() == lines.size(), "the file holds every line");
    const QString inViewer = OrderTotalText(read, AmountColumn::FromPosition59);
    check(onScreen == inViewer, "the viewer's total equals the order screen's total",
          fuzz::shown(onScreen) + QStringLiteral(" vs ") + fuzz::shown(inViewer) + QStringLiteral(" of ")
              + fuzz::shown(lines));
    return 0;
}
