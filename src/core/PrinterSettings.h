#pragma once

#include "core/EscPos.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Where the tickets go. The departments' printers are the restaurant's and every till sends
// to the same kitchen: they are kept in the shared program folder. The bill printer belongs
// to the till (a USB printer is on one machine only): it is kept in the user's own settings
// beside the data folder's choice, with the till's name.
namespace brisella {

enum class PrinterTransport {
    None,    // no printer: the department keeps WhatsApp, the bill keeps A4
    Network, // TCP to the printer's address and port
    Device,  // a device file such as /dev/usb/lp0
    Queue,   // a queue the system's printing (CUPS) already knows, sent raw
};

struct PrinterSetup
{
    PrinterTransport transport = PrinterTransport::None;
    QString host;
    quint16 port = 9100;
    QString device;
    QString queue;
    TicketPrinterOptions options;

    bool isSet() const { return transport != PrinterTransport::None; }
    // Where it is, as messages name it: "192.168.1.50:9100", "/dev/usb/lp0", "coda Cassa".
    QString place() const;
    bool operator==(const PrinterSetup &other) const;
};

inline constexpr int kDepartmentCount = 3;
inline constexpr int kCourseCount = 12;

struct Department
{
    QString name; // "Cucina", "Pizzeria", "Bar" unless the owner renamed them
    PrinterSetup printer;
};

struct KitchenPrinters
{
    std::array<Department, kDepartmentCount> departments;
    // For each of the twelve courses in their fixed order, its department (0 to 2).
    std::array<int, kCourseCount> departmentOfCourse{};

    // The defaults: Pizze to the Pizzeria; Bevande, Vini, Liquori and Caffetteria to the Bar;
    // the rest to the Cucina; no printers.
    static KitchenPrinters defaults();
    // The department of a course by its key ("Pizze"); the Cucina for a key no course has.
    int departmentOf(QStringView courseKey) const;
};

struct KitchenPrintersRead
{
    KitchenPrinters printers; // the defaults where the file or a value is missing
    QString fault;            // empty, or what of the file could not be read, in Italian
};

// The departments' file in the program folder.
inline constexpr QStringView kKitchenPrintersFile = QStringView(u"Stampanti.ini");
KitchenPrintersRead readKitchenPrinters(const QString &programFolder);
// Empty when stored; otherwise why not, in Italian.
QString storeKitchenPrinters(const QString &programFolder, const KitchenPrinters &printers);

struct TillPrinters
{
    PrinterSetup bill;
    QString tillName; // printed on the kitchen tickets; the machine's name unless set
};
struct TillPrintersRead
{
    TillPrinters printers;
    QString fault;
};
// In the user's settings file (userConfigFolder + Brisella.ini). An empty folder gives the
// defaults and stores nothing.
TillPrintersRead readTillPrinters(const QString &userConfigFolder);
QString storeTillPrinters(const QString &userConfigFolder, const TillPrinters &printers);

// The rules a setting must keep to be stored, shared by the files' readers and the settings
// screen. Each gives what is wrong, in Italian and without "Attenzione: ", or an empty text.
// The network printer's address: a host name or an IP address.
QString printerHostFault(QStringView host);
// A port from 1 to 65535; nothing for anything else.
std::optional<quint16> readPrinterPort(QStringView text);
// The device file: an absolute path (/dev/usb/lp0).
QString printerDeviceFault(QStringView device);
// The queue's name as the system's printing knows it: no blanks, no "/" or "#", not an option.
QString printerQueueFault(QStringView queue);
// A department's or the till's name: not empty, of the file's characters, one line.
QString printerNameFault(QStringView name);
// The whole printer; printerName says whose it is in the text ("la stampante di Cucina").
QString printerSetupFault(const PrinterSetup &printer, QStringView printerName);
// Every department and the courses' map, with no two departments of the same name.
QString kitchenPrintersFault(const KitchenPrinters &printers);

} // namespace brisella
