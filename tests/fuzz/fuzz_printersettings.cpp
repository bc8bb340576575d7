// The printers' files: whatever the departments' file holds, reading it never fails without
// saying so; what reads without a fault can be stored, reads back exactly, and storing it again
// changes no byte. The same for the till's own settings file.
#include "FuzzInput.h"

#include "core/DataFolder.h"
#include "core/PrinterSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace brisella;
using brisella::fuzz::check;

namespace {

// Formats a printer's fields for a failed check's message: host, device and queue go through
// fuzz::shown so their raw characters can be seen, and the transport, code page, cut and drawer
// appear as plain integers.
QString describe(const PrinterSetup &printer)
{
    return QStringLiteral("%1 %2:%3 %4 %5 %6/%7/%8/%9")
        .arg(int(printer.transport))
        .arg(fuzz::shown(printer.host))
        .arg(printer.port)
        .arg(fuzz::shown(printer.device), fuzz::shown(printer.queue))
        .arg(printer.options.columns)
        .arg(int(printer.options.codePage))
        .arg(int(printer.options.cut))
        .arg(int(printer.options.drawer));
}

// Walks a's departments by index, comparing each name and printer with the department at the same
// place in b, then compares which department each course goes to.
bool same(const KitchenPrinters &a, const KitchenPrinters &b)
{
    for (std::size_t i = 0; i < a.departments.size(); ++i) {
        if (a.departments[i].name != b.departments[i].name || !(a.departments[i].printer == b.departments[i].printer))
            return false;
    }
    return a.departmentOfCourse == b.departmentOfCourse;
}

// A file that cannot be opened gives an empty array, so it compares equal to an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the fuzz input as the file under test; if it cannot be written whole, the run fails here,
// because every later check would be reading something else.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input can be written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Static, so every run of the fuzzer shares one temporary folder and overwrites the same two
    // files in it.
    static QTemporaryDir folder;
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QString kitchenPath = QDir(folder.path()).filePath(kKitchenPrintersFile.toString());
    put(kitchenPath, content);
    // The reader is given the folder, not the file, which is why the input had to be written under
    // kKitchenPrintersFile's name.
    const KitchenPrintersRead kitchen = readKitchenPrinters(folder.path());
    if (kitchen.fault.isEmpty()) {
        check(kitchenPrintersFault(kitchen.printers).isEmpty(), "what reads without a fault can be stored",
              kitchenPrintersFault(kitchen.printers));
        // Stores over the very file the input was read from; the bytes it leaves there are kept so
        // the second store can be compared against them.
        const QString stored = storeKitchenPrinters(folder.path(), kitchen.printers);
        check(stored.isEmpty(), "what reads without a fault is stored over the same file", stored);
        const QByteArray written = bytesOf(kitchenPath);
        const KitchenPrintersRead back = readKitchenPrinters(folder.path());
        check(back.fault.isEmpty(), "a file just stored reads without a fault", back.fault);
        for (std::size_t i = 0; i < back.printers.departments.size(); ++i)
            check(back.printers.departments[i].printer == kitchen.printers.departments[i].printer,
                  "each department's printer reads back as stored",
                  describe(kitchen.printers.departments[i].printer) + QStringLiteral(" read as ")
                      + describe(back.printers.departments[i].printer));
        check(same(back.printers, kitchen.printers), "the departments and the courses read back as stored");
        // A second store of the same settings must give the same bytes as the first: after one
        // pass, the stored form no longer changes.
        check(storeKitchenPrinters(folder.path(), kitchen.printers).isEmpty() && bytesOf(kitchenPath) == written,
              "storing the same settings again changes no byte");
    } else {
        check(kitchen.fault.startsWith(QStringLiteral("Attenzione: ")), "a fault is told as a warning", kitchen.fault);
    }

    const QString tillPath = QDir(folder.path()).filePath(kUserSettingsFileName.toString());
    put(tillPath, content);
    // Read before the till's printers are stored, so the later check can tell whether storing them
    // altered the data folder setting that shares this file.
    const QString dataFolder = readDataFolderSetting(folder.path());
    const TillPrintersRead till = readTillPrinters(folder.path());
    if (till.fault.isEmpty()) {
        const QString stored = storeTillPrinters(folder.path(), till.printers);
        check(stored.isEmpty(), "the till's printer that reads without a fault is stored", stored);
        const TillPrintersRead back = readTillPrinters(folder.path());
        check(back.fault.isEmpty() && back.printers.bill == till.printers.bill
                  && back.printers.tillName == till.printers.tillName,
              "the till's printer reads back as stored",
              describe(till.printers.bill) + QStringLiteral(" read as ") + describe(back.printers.bill));
        check(readDataFolderSetting(folder.path()) == dataFolder, "the data folder's choice stays as it was",
              fuzz::shown(dataFolder) + QStringLiteral(" became ") + fuzz::shown(readDataFolderSetting(folder.path())));
    }
    return 0;
}
