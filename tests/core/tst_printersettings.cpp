/*
 * Tests two printer settings files: Stampanti.ini in a program folder holds the kitchen
 * departments and the map from courses to departments, and Brisella.ini in a user settings folder
 * holds the bill printer and the till name beside the data folder choice. restaurant() builds a
 * known setup, and kRestaurantBytes holds the exact bytes that storing it into a new file
 * produces. Most tests store and read back, or replace one line of those bytes and read. Reading
 * gives the printers together with a fault text that is empty when nothing is wrong, and storing
 * gives an error text that is empty on success. The tests check that a store that is refused, or
 * that cannot write, leaves the file's bytes untouched.
 */
#include "core/DataFolder.h"
#include "core/PrinterSettings.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// The kitchen file lives in the program folder passed to the kitchen functions.
const QString kKitchenFile = u"Stampanti.ini"_s;
// The till file lives in the user settings folder, where the data folder choice is also kept.
const QString kTillFile = u"Brisella.ini"_s;

// A restaurant of three printers, one on each transport, the bar renamed with an accent, the
// pizzeria on narrow paper with the other code page and the cafeteria sent to the kitchen.
KitchenPrinters restaurant()
{
    // Starting from the defaults leaves every other field at its default, which the bytes below
    // show as port 9100, 42 columns, Windows-1252, cut on and drawer off.
    KitchenPrinters printers = KitchenPrinters::defaults();
    printers.departments[0].printer.transport = PrinterTransport::Network;
    printers.departments[0].printer.host = u"192.168.1.50"_s;
    printers.departments[1].printer.transport = PrinterTransport::Device;
    printers.departments[1].printer.device = u"/dev/usb/lp0"_s;
    printers.departments[1].printer.options.columns = 32;
    printers.departments[1].printer.options.codePage = TicketCodePage::Pc858;
    printers.departments[1].printer.options.cut = false;
    printers.departments[2].name = u"Caffè"_s;
    printers.departments[2].printer.transport = PrinterTransport::Queue;
    printers.departments[2].printer.queue = u"Bancone"_s;
    printers.departments[2].printer.port = 9101;
    printers.departments[2].printer.options.drawer = true;
    // Index 11 is the twelfth course in the [Portate] order; the file counts departments from 1,
    // so moving it to department 0 stores "Caffetteria=1", while a drink left on department 2
    // stores "Bevande=3". In the bytes below, "Sì" is written with the Windows-1252 byte \xEC,
    // "Caffè" with \xE8, and each section after the first is preceded by an empty CR LF line.
    printers.departmentOfCourse[11] = 0; // Caffetteria
    return printers;
}

// The bytes restaurant() is stored as in a new file: Windows-1252, CR LF.
const QByteArray kRestaurantBytes = "[Reparto1]\r\nNome=Cucina\r\nTrasporto=Rete\r\nIndirizzo=192.168.1.50\r\n"
                                    "Porta=9100\r\nDispositivo=\r\nCoda=\r\nColonne=42\r\nCodifica=Windows-1252\r\n"
                                    "Taglio=S\xEC\r\nCassetto=No\r\n"
                                    "\r\n[Reparto2]\r\nNome=Pizzeria\r\nTrasporto=Dispositivo\r\nIndirizzo=\r\n"
                                    "Porta=9100\r\nDispositivo=/dev/usb/lp0\r\nCoda=\r\nColonne=32\r\n"
                                    "Codifica=PC858\r\nTaglio=No\r\nCassetto=No\r\n"
                                    "\r\n[Reparto3]\r\nNome=Caff\xE8\r\nTrasporto=Coda\r\nIndirizzo=\r\nPorta=9101\r\n"
                                    "Dispositivo=\r\nCoda=Bancone\r\nColonne=42\r\nCodifica=Windows-1252\r\n"
                                    "Taglio=S\xEC\r\nCassetto=S\xEC\r\n"
                                    "\r\n[Portate]\r\nAperitivi=1\r\nAntipasti=1\r\nPrimi=1\r\nCarne=1\r\nPesce=1\r\n"
                                    "Contorni=1\r\nPizze=2\r\nDessert=1\r\nBevande=3\r\nVini=3\r\nLiquori=3\r\n"
                                    "Caffetteria=1\r\n"_ba;

// Compares only the names and printer setups, department by department, and leaves the course map
// to separate checks; std::equal here needs b to have at least as many departments as a.
bool sameDepartments(const KitchenPrinters &a, const KitchenPrinters &b)
{
    return std::equal(
        a.departments.begin(), a.departments.end(), b.departments.begin(),
        [](const Department &x, const Department &y) { return x.name == y.name && x.printer == y.printer; });
}

} // namespace

// Registering PrinterSetup lets it serve as a QTest data column.
Q_DECLARE_METATYPE(brisella::PrinterSetup)

// The printers' two files: the departments' in the shared program folder, the bill printer's
// and the till's name in the user's own settings.
class TestPrinterSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsRouteTheCourses()
    {
        const KitchenPrinters printers = KitchenPrinters::defaults();
        QCOMPARE(printers.departments[0].name, u"Cucina"_s);
        QCOMPARE(printers.departments[1].name, u"Pizzeria"_s);
        QCOMPARE(printers.departments[2].name, u"Bar"_s);
        // departmentOf gives a 0-based department index for a course name.
        QCOMPARE(printers.departmentOf(u"Pizze"), 1);
        for (const char *drink : {"Bevande", "Vini", "Liquori", "Caffetteria"})
            QCOMPARE(printers.departmentOf(QString::fromLatin1(drink)), 2);
        for (const char *dish : {"Aperitivi", "Antipasti", "Primi", "Carne", "Pesce", "Contorni", "Dessert"})
            QCOMPARE(printers.departmentOf(QString::fromLatin1(dish)), 0);
        // A course the map does not know, such as Zuppe, goes to department 0.
        QCOMPARE(printers.departmentOf(u"Zuppe"), 0);
        for (const Department &department : printers.departments)
            QVERIFY(!department.printer.isSet());
    }

    void placeNamesThePrinter_data()
    {
        QTest::addColumn<PrinterSetup>("printer");
        QTest::addColumn<QString>("place");
        PrinterSetup network;
        network.transport = PrinterTransport::Network;
        network.host = u"192.168.1.50"_s;
        PrinterSetup device;
        device.transport = PrinterTransport::Device;
        device.device = u"/dev/usb/lp0"_s;
        PrinterSetup queue;
        queue.transport = PrinterTransport::Queue;
        queue.queue = u"Cassa"_s;
        // A network printer's place is its host followed by the port, which here is the default
        // 9100.
        QTest::newRow("network") << network << u"192.168.1.50:9100"_s;
        QTest::newRow("device") << device << u"/dev/usb/lp0"_s;
        // A queue printer's place is the word "coda" followed by the queue name.
        QTest::newRow("queue") << queue << u"coda Cassa"_s;
    }
    void placeNamesThePrinter()
    {
        QFETCH(PrinterSetup, printer);
        QFETCH(QString, place);
        QCOMPARE(printer.place(), place);
    }

    void missingFilesAreTheDefaults()
    {
        // The new temporary folder is empty, so both files are missing.
        QTemporaryDir folder;
        const KitchenPrintersRead kitchen = readKitchenPrinters(folder.path());
        // A missing file is not a fault: it simply reads as the defaults.
        QVERIFY(kitchen.fault.isEmpty());
        QVERIFY(sameDepartments(kitchen.printers, KitchenPrinters::defaults()));
        QVERIFY(kitchen.printers.departmentOfCourse == KitchenPrinters::defaults().departmentOfCourse);

        const TillPrintersRead till = readTillPrinters(folder.path());
        QVERIFY(till.fault.isEmpty());
        QVERIFY(!till.printers.bill.isSet());
        QVERIFY(!till.printers.tillName.isEmpty());
        // The default till name is the machine's host name cut to 24 characters, and it is still
        // non-empty when there is no host name.
        if (!QSysInfo::machineHostName().isEmpty())
            QCOMPARE(till.printers.tillName, QSysInfo::machineHostName().left(24));
        // No folder at all: the defaults, and nothing to store into.
        QVERIFY(readTillPrinters(QString()).fault.isEmpty());
        QVERIFY(!storeTillPrinters(QString(), till.printers).isEmpty());
    }

    // Stored in the documented bytes, read back the same, other sections and lines kept.
    void departmentsRoundTripInTheFileBytes()
    {
        // Storing into an empty folder creates the file, so its bytes must equal kRestaurantBytes
        // exactly.
        QTemporaryDir folder;
        QCOMPARE(storeKitchenPrinters(folder.path(), restaurant()), QString());
        QCOMPARE(readBytes(folder.filePath(kKitchenFile)), kRestaurantBytes);
        const KitchenPrintersRead read = readKitchenPrinters(folder.path());
        QCOMPARE(read.fault, QString());
        QVERIFY(sameDepartments(read.printers, restaurant()));
        QVERIFY(read.printers.departmentOfCourse == restaurant().departmentOfCourse);
        // The queue printer's place is built from the queue name that was read back.
        QCOMPARE(read.printers.departments[2].printer.place(), u"coda Bancone"_s);
    }

    void otherLinesOfTheFileAreKept()
    {
        QTemporaryDir folder;
        // The bytes hold a hand-written comment line, a key that the store does not own inside
        // Reparto1, and a foreign section holding a Windows-1252 byte.
        const QByteArray before = "; scritto a mano\r\n[Reparto1]\r\nNome=Cucina\r\nNota=vicino al forno\r\n"
                                  "[Altro]\r\nChiave=valore \xE8\r\n"_ba;
        QVERIFY(writeBytes(folder.filePath(kKitchenFile), before));
        QCOMPARE(storeKitchenPrinters(folder.path(), restaurant()), QString());
        const QByteArray after = readBytes(folder.filePath(kKitchenFile));
        // Lines the store does not own keep their place and order at the head of the file.
        QVERIFY(after.startsWith("; scritto a mano\r\n[Reparto1]\r\nNome=Cucina\r\nNota=vicino al forno\r\n"));
        QVERIFY(after.contains("[Altro]\r\nChiave=valore \xE8\r\n"));
        // Two adjacent LF bytes would mean a line ended by a bare LF, because an empty line
        // written with CR LF shows as "\r\n\r\n".
        QVERIFY(!after.contains('\n' + QByteArray("\n")));
        // Each LF in the rewritten file is part of a CR LF pair.
        QCOMPARE(after.count("\n"), after.count("\r\n"));
        QVERIFY(sameDepartments(readKitchenPrinters(folder.path()).printers, restaurant()));
    }

    // The course map by number survives renaming the departments; a name written by hand is
    // taken too.
    void coursesFollowTheDepartmentNotItsName()
    {
        QTemporaryDir folder;
        KitchenPrinters printers = restaurant();
        QCOMPARE(storeKitchenPrinters(folder.path(), printers), QString());
        // Renaming department 1 after the first store must leave Pizze mapped to it, since the map
        // is kept by number.
        printers.departments[1].name = u"Forno"_s;
        QCOMPARE(storeKitchenPrinters(folder.path(), printers), QString());
        KitchenPrintersRead read = readKitchenPrinters(folder.path());
        QCOMPARE(read.printers.departmentOf(u"Pizze"), 1);
        QCOMPARE(read.printers.departments[1].name, u"Forno"_s);

        // In this hand-written file a course may name its department, matched regardless of case
        // ("bar" finds "Bar", index 2), and the missing sections read as defaults without a fault.
        QVERIFY(writeBytes(folder.filePath(kKitchenFile), "[Reparto3]\r\nNome=Bar\r\n[Portate]\r\nDessert=bar\r\n"_ba));
        read = readKitchenPrinters(folder.path());
        QCOMPARE(read.fault, QString());
        QCOMPARE(read.printers.departmentOf(u"Dessert"), 2);
    }

    void damagedValuesAreNamedAndTheRestKept_data()
    {
        QTest::addColumn<QByteArray>("damage"); // replaces one line of the restaurant's file
        QTest::addColumn<QByteArray>("by");
        QTest::addColumn<QString>("named"); // what the fault must say

        QTest::newRow("port in words") << "Porta=9101"_ba
                                       << "Porta=novemila"_ba << u"la porta della stampante di Caffè \"novemila\""_s;
        // 70000 is above 65535, the largest port the reader accepts.
        QTest::newRow("port beyond 65535") << "Porta=9101"_ba
                                           << "Porta=70000"_ba << u"\"70000\""_s;
        QTest::newRow("unknown transport")
            << "Trasporto=Rete"_ba
            << "Trasporto=Bluetooth"_ba << u"il trasporto della stampante di Cucina \"Bluetooth\""_s;
        QTest::newRow("columns") << "Colonne=32"_ba
                                 << "Colonne=40"_ba << u"\"40\""_s;
        QTest::newRow("code page") << "Codifica=PC858"_ba
                                   << "Codifica=UTF-8"_ba << u"\"UTF-8\""_s;
        QTest::newRow("cut") << "Taglio=No"_ba
                             << "Taglio=forse"_ba << u"\"forse\""_s;
        // Blanking the address of the network printer makes a fault, because a network printer
        // needs a host.
        QTest::newRow("network printer without address") << "Indirizzo=192.168.1.50"_ba
                                                         << "Indirizzo="_ba << u"manca l'indirizzo"_s;
        QTest::newRow("relative device") << "Dispositivo=/dev/usb/lp0"_ba
                                         << "Dispositivo=usb/lp0"_ba << u"\"usb/lp0\" non è un percorso completo"_s;
        QTest::newRow("queue with a blank") << "Coda=Bancone"_ba
                                            << "Coda=Ban cone"_ba << u"\"Ban cone\""_s;
        // Department 4 does not exist among the three, so the course mapping is a fault.
        QTest::newRow("course to a fourth department") << "Pizze=2"_ba
                                                       << "Pizze=4"_ba << u"la portata Pizze \"4\""_s;
        // Renaming Pizzeria to Cucina gives two departments the same name.
        QTest::newRow("two departments of one name") << "Nome=Pizzeria"_ba
                                                     << "Nome=Cucina"_ba << u"due reparti si chiamano \"Cucina\""_s;
    }

    // A damaged value is told by name, never taken as a setting in silence, and everything
    // else of the file still reads.
    void damagedValuesAreNamedAndTheRestKept()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QByteArray, by);
        QFETCH(QString, named);
        QTemporaryDir folder;
        // The damaged line must occur exactly once, so that the replace changes only one value.
        QVERIFY(kRestaurantBytes.count(damage) == 1);
        QVERIFY(writeBytes(folder.filePath(kKitchenFile), QByteArray(kRestaurantBytes).replace(damage, by)));
        const KitchenPrintersRead read = readKitchenPrinters(folder.path());
        // Every read fault begins with the same prefix naming the kitchen file.
        QVERIFY2(read.fault.startsWith(u"Attenzione: il file Stampanti.ini contiene valori non validi: "_s),
                 qPrintable(read.fault));
        QVERIFY2(read.fault.contains(named), qPrintable(read.fault));
        // The values of the other printers are all there.
        const KitchenPrinters expected = restaurant();
        // Only the department holding the damaged value may read differently from the restaurant,
        // so at least kDepartmentCount - 1 printers must match.
        int whole = 0;
        for (std::size_t i = 0; i < expected.departments.size(); ++i)
            whole += read.printers.departments[i].printer == expected.departments[i].printer ? 1 : 0;
        QVERIFY(whole >= kDepartmentCount - 1);
        QCOMPARE(read.printers.departments[2].name,
                 damage == "Nome=Pizzeria" ? u"Caffè"_s : expected.departments[2].name);
        // In the same way, at most one course mapping may differ, namely the one whose line was
        // damaged.
        int courses = 0;
        for (std::size_t i = 0; i < expected.departmentOfCourse.size(); ++i)
            courses += read.printers.departmentOfCourse[i] == expected.departmentOfCourse[i] ? 1 : 0;
        QVERIFY(courses >= kCourseCount - 1);
    }

    void storingRefusesSettingsOutOfRule_data()
    {
        QTest::addColumn<std::size_t>("department");
        QTest::addColumn<QString>("field"); // name, host, device, queue
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");

        // A name made only of blanks counts as a missing name.
        QTest::newRow("empty name") << std::size_t(0) << u"name"_s << u"  "_s << u"manca il nome"_s;
        // "pizzeria" clashes with department 1's "Pizzeria", so names clash regardless of case.
        QTest::newRow("same name twice") << std::size_t(2) << u"name"_s << u"pizzeria"_s
                                         << u"due reparti si chiamano"_s;
        // The emoji cannot be written into the Windows-1252 file, so the name is refused.
        QTest::newRow("name beyond the file's characters")
            << std::size_t(1) << u"name"_s << u"Forno 🍕"_s << u"non può contenere"_s;
        QTest::newRow("network without address") << std::size_t(0) << u"host"_s << QString() << u"manca l'indirizzo"_s;
        QTest::newRow("address with a blank")
            << std::size_t(0) << u"host"_s << u"192.168.1 .50"_s << u"non è un indirizzo"_s;
        QTest::newRow("device not absolute")
            << std::size_t(1) << u"device"_s << u"lp0"_s << u"non è un percorso completo"_s;
        // A queue name that starts with '-' or contains '/' is refused as not being a queue name.
        QTest::newRow("queue as an option")
            << std::size_t(2) << u"queue"_s << u"-oraw"_s << u"non è il nome di una coda"_s;
        QTest::newRow("queue with a slash")
            << std::size_t(2) << u"queue"_s << u"a/b"_s << u"non è il nome di una coda"_s;
        QTest::newRow("no queue") << std::size_t(2) << u"queue"_s << QString() << u"manca il nome della coda"_s;
    }

    void storingRefusesSettingsOutOfRule()
    {
        QFETCH(std::size_t, department);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, named);
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath(kKitchenFile), kRestaurantBytes));
        KitchenPrinters printers = restaurant();
        // Taking a reference makes the edit below change the printers that are stored.
        Department &changed = printers.departments[department];
        if (field == u"name")
            changed.name = value;
        else if (field == u"host")
            changed.printer.host = value;
        else if (field == u"device")
            changed.printer.device = value;
        else
            changed.printer.queue = value;
        const QString error = storeKitchenPrinters(folder.path(), printers);
        // A refused store returns text that starts with "Attenzione: " and names the rule it
        // broke.
        QVERIFY2(error.startsWith(u"Attenzione: "_s) && error.contains(named), qPrintable(error));
        // Nothing is written when the settings are refused: the file keeps its original bytes.
        QCOMPARE(readBytes(folder.filePath(kKitchenFile)), kRestaurantBytes);
    }

    void portRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port"); // 0: refused
        QTest::newRow("usual") << u"9100"_s << 9100;
        // Blanks around the number are trimmed before it is parsed.
        QTest::newRow("blanks around") << u" 9100 "_s << 9100;
        QTest::newRow("first") << u"1"_s << 1;
        QTest::newRow("last") << u"65535"_s << 65535;
        // Zero, values above 65535, negative values, words and empty text are all refused, so only
        // 1 to 65535 read as a port.
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("beyond") << u"65536"_s << 0;
        QTest::newRow("negative") << u"-1"_s << 0;
        QTest::newRow("words") << u"porta"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void portRule()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        const std::optional<quint16> read = readPrinterPort(text);
        // value_or(0) turns a refusal into 0, which no accepted port equals.
        QCOMPARE(read.value_or(0), port);
    }

    // The bill printer and the till's name go into the user's settings file beside the data
    // folder's choice, which stays as it is.
    void tillPrinterKeepsTheDataFolderChoice()
    {
        QTemporaryDir config;
        // The data folder choice is saved first, so the test can check that storing the till
        // printer leaves it in place.
        QCOMPARE(saveDataFolderSetting(config.path(), u"/srv/Brisella dati"_s), QString());
        TillPrinters till;
        till.tillName = u"Cassa Sala"_s;
        till.bill.transport = PrinterTransport::Network;
        till.bill.host = u"stampante-conto"_s;
        till.bill.port = 9100;
        till.bill.options.columns = 48;
        QCOMPARE(storeTillPrinters(config.path(), till), QString());
        QCOMPARE(readDataFolderSetting(config.path()), u"/srv/Brisella dati"_s);
        const QByteArray bytes = readBytes(QDir(config.path()).filePath(kTillFile));
        // The data folder line and the till name share the [Brisella] section, with the till name
        // written after the choice that was already there.
        QVERIFY(bytes.contains("[Brisella]\r\nCartella dati=/srv/Brisella dati\r\nNome cassa=Cassa Sala\r\n"));
        QVERIFY(bytes.contains("[Stampante conto]\r\nTrasporto=Rete\r\nIndirizzo=stampante-conto\r\nPorta=9100\r\n"));
        // The till file, too, is written with CR LF line ends only.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));

        const TillPrintersRead read = readTillPrinters(config.path());
        QCOMPARE(read.fault, QString());
        QCOMPARE(read.printers.tillName, u"Cassa Sala"_s);
        // The bill printer compares equal field by field after reading, columns included.
        QVERIFY(read.printers.bill == till.bill);

        // A data folder chosen afterwards keeps the printer.
        QCOMPARE(saveDataFolderSetting(config.path(), u"/srv/altra"_s), QString());
        QVERIFY(readTillPrinters(config.path()).printers.bill == till.bill);
    }

    void damagedTillValueIsNamed()
    {
        QTemporaryDir config;
        // Only the Colonne value is damaged, and it is written in words.
        QVERIFY(writeBytes(QDir(config.path()).filePath(kTillFile),
                           "[Brisella]\r\nNome cassa=Sala\r\n[Stampante conto]\r\nTrasporto=Dispositivo\r\n"
                           "Dispositivo=/dev/usb/lp1\r\nColonne=trenta\r\nCassetto=S\xEC\r\n"_ba));
        const TillPrintersRead read = readTillPrinters(config.path());
        // The fault names the field and the bill printer and quotes the bad value.
        QVERIFY2(read.fault.contains(u"le colonne della stampante del conto \"trenta\""_s), qPrintable(read.fault));
        // The other values of the same file still read, including the drawer from the Windows-1252
        // "Sì".
        QCOMPARE(read.printers.tillName, u"Sala"_s);
        QCOMPARE(read.printers.bill.transport, PrinterTransport::Device);
        QCOMPARE(read.printers.bill.device, u"/dev/usb/lp1"_s);
        QVERIFY(read.printers.bill.options.drawer);
    }

    void unwritableFolderIsReportedAndNothingChanges()
    {
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath(kKitchenFile), kRestaurantBytes));
        // ReadOnlyFolder is set up over the folder before the store, and the store below is
        // expected to fail.
        ReadOnlyFolder readOnly(folder.path());
        KitchenPrinters printers = restaurant();
        printers.departments[0].name = u"Griglia"_s;
        const QString error = storeKitchenPrinters(folder.path(), printers);
        // The error says the file cannot be written, and the file keeps its original bytes.
        QVERIFY2(error.contains(u"non si può scrivere"_s), qPrintable(error));
        QCOMPARE(readBytes(folder.filePath(kKitchenFile)), kRestaurantBytes);
    }
};

QTEST_GUILESS_MAIN(TestPrinterSettings)
#include "tst_printersettings.moc"
