/*
 * Reads, checks and stores the printer settings kept in two profile files. The kitchen printers
 * file in the program folder has a section per department (its name and printer) and a courses
 * section giving each course category its department. The till file in the user's settings folder
 * holds the till's name and the bill printer. Reading starts from defaults, takes a value only
 * when it passes its check and gathers every damaged value into one warning. Storing checks the
 * whole setup first, refuses to replace a file it cannot read whole, rewrites only its own keys
 * and makes sure each reads back unchanged before writing.
 */
#include "core/PrinterSettings.h"

#include "core/CourseCategory.h"
#include "core/DataFolder.h"
#include "core/IniFile.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QSysInfo>

#include <algorithm>

namespace brisella {

namespace {

// The departments' sections are this with the department's number, 1 to 3.
constexpr std::size_t kDepartments = kDepartmentCount;
constexpr QStringView kDepartmentSectionPrefix = u"Reparto";
constexpr QStringView kCoursesSection = u"Portate";
// The printer keys below sit either in a department's section or in this one.
constexpr QStringView kBillPrinterSection = u"Stampante conto";
// This key is stored in the user settings section, which the file shares with the data folder's
// choice.
constexpr QStringView kTillNameKey = u"Nome cassa";

constexpr QStringView kNameKey = u"Nome";
constexpr QStringView kTransportKey = u"Trasporto";
constexpr QStringView kHostKey = u"Indirizzo";
constexpr QStringView kPortKey = u"Porta";
constexpr QStringView kDeviceKey = u"Dispositivo";
constexpr QStringView kQueueKey = u"Coda";
constexpr QStringView kColumnsKey = u"Colonne";
constexpr QStringView kCodePageKey = u"Codifica";
constexpr QStringView kCutKey = u"Taglio";
constexpr QStringView kDrawerKey = u"Cassetto";

// A name fits the ticket's heading and the screen's field; longer ones only get cut on paper.
constexpr qsizetype kMaxNameLength = 24;
// The system's printing takes queue names up to this long.
constexpr qsizetype kMaxQueueLength = 127;
// The longest a DNS host name can be.
constexpr qsizetype kMaxHostLength = 253;
constexpr qsizetype kMaxDeviceLength = 255;

// These names are indexed by department. defaults() sends pizzas to index 1 and drinks to index 2,
// so reordering the names moves courses to other printers.
const std::array<QString, kDepartmentCount> &defaultDepartmentNames()
{
    static const std::array<QString, kDepartmentCount> names = {QStringLiteral("Cucina"), QStringLiteral("Pizzeria"),
                                                                QStringLiteral("Bar")};
    return names;
}

struct TransportWord
{
    PrinterTransport transport;
    QStringView word;
};
// Reading matches these words whatever their case. The first entry is also the word transportWord
// falls back to.
constexpr std::array<TransportWord, 4> kTransportWords = {{
    {PrinterTransport::None, u"Nessuno"},
    {PrinterTransport::Network, u"Rete"},
    {PrinterTransport::Device, u"Dispositivo"},
    {PrinterTransport::Queue, u"Coda"},
}};

QStringView transportWord(PrinterTransport transport)
{
    for (const TransportWord &word : kTransportWords) {
        if (word.transport == transport)
            return word.word;
    }
    return kTransportWords.front().word;
}

constexpr QStringView kWindows1252Word = u"Windows-1252";
constexpr QStringView kPc858Word = u"PC858";

QStringView codePageWord(TicketCodePage codePage)
{
    // Every code page except PC858 is written as Windows-1252.
    return codePage == TicketCodePage::Pc858 ? kPc858Word : kWindows1252Word;
}

QString yesNo(bool value)
{
    // The value is written with the accent; readYesNo also takes Si and Sí, as a hand-edited file
    // may hold them.
    return value ? QStringLiteral("Sì") : QStringLiteral("No");
}

bool isColumns(int columns)
{
    return columns == kTicketColumnsNarrow || columns == kTicketColumnsRegular || columns == kTicketColumnsSmallFont;
}

bool same(QStringView a, QStringView b)
{
    // This is why "rete", "Rete" and "RETE" all read as the network transport.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString departmentSection(std::size_t index)
{
    // Index 0 gives "Reparto1" and index 2 gives "Reparto3".
    return kDepartmentSectionPrefix.toString() + QString::number(index + 1);
}

QString departmentWhose(const QString &name)
{
    return QStringLiteral("stampante di ") + name;
}

QString billWhose()
{
    return QStringLiteral("stampante del conto");
}

bool refusedInName(char32_t c)
{
    // Refuses characters outside Windows-1252, control codes below 32, DEL, and the code points
    // 0x80 to 0x9F. Printable characters whose Windows-1252 byte lies in 0x80 to 0x9F, such as €,
    // have other code points and pass.
    return !isWindows1252Character(c) || c < 32 || (c >= 0x7F && c <= 0x9F);
}

// A value of one section of a profile: nothing when the key is missing or blank, so that
// either gives the default.
class SectionValues
{
public:
    // The content is held only as a view, so the bytes must outlive the object, as each caller's
    // file.bytes does.
    SectionValues(QByteArrayView content, QString section) : m_content(content), m_section(std::move(section)) {}

    std::optional<QString> value(QStringView key) const
    {
        // A blank value counts as missing, so the default stays and no fault is named.
        const QString text = trimBlanks(iniReadFromContent(m_content, m_section, key));
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }

private:
    QByteArrayView m_content;
    QString m_section;
};

std::optional<bool> readYesNo(QStringView text)
{
    if (same(text, u"Sì") || same(text, u"Si") || same(text, u"Sí"))
        return true;
    if (same(text, u"No"))
        return false;
    return std::nullopt;
}

// The printer of one section: every value that can be read is read, each damaged one is
// named in faults and left at its default, so the others survive and the owner sees which.
PrinterSetup readPrinter(const SectionValues &values, const QString &whose, QStringList &faults)
{
    PrinterSetup printer;
    // An unknown word is a fault and leaves the transport at its default. What the transport needs
    // is checked at the end.
    if (const std::optional<QString> text = values.value(kTransportKey)) {
        const auto found = std::find_if(kTransportWords.begin(), kTransportWords.end(),
                                        [&text](const TransportWord &word) { return same(*text, word.word); });
        if (found != kTransportWords.end())
            printer.transport = found->transport;
        else
            faults.append(QStringLiteral("il trasporto della %1 \"%2\" non è uno di Nessuno, Rete, Dispositivo e Coda")
                              .arg(whose, *text));
    }
    // Host, device and queue are taken as written. Only the one the chosen transport uses is
    // checked, by printerSetupFault below.
    printer.host = values.value(kHostKey).value_or(QString());
    if (const std::optional<QString> text = values.value(kPortKey)) {
        if (const std::optional<quint16> port = readPrinterPort(*text))
            printer.port = *port;
        else
            faults.append(QStringLiteral("la porta della %1 \"%2\" non è un numero da 1 a 65535").arg(whose, *text));
    }
    printer.device = values.value(kDeviceKey).value_or(QString());
    printer.queue = values.value(kQueueKey).value_or(QString());
    if (const std::optional<QString> text = values.value(kColumnsKey)) {
        bool ok = false;
        // toInt must read the whole text, and the number must be 32, 42 or 48, so "40" and "42
        // col" are both faults.
        const int columns = text->toInt(&ok);
        if (ok && isColumns(columns))
            printer.options.columns = columns;
        else
            faults.append(QStringLiteral("le colonne della %1 \"%2\" non sono una di 32, 42 e 48").arg(whose, *text));
    }
    if (const std::optional<QString> text = values.value(kCodePageKey)) {
        if (same(*text, kWindows1252Word))
            printer.options.codePage = TicketCodePage::Windows1252;
        else if (same(*text, kPc858Word))
            printer.options.codePage = TicketCodePage::Pc858;
        else
            faults.append(
                QStringLiteral("la codifica della %1 \"%2\" non è una di Windows-1252 e PC858").arg(whose, *text));
    }
    if (const std::optional<QString> text = values.value(kCutKey)) {
        if (const std::optional<bool> cut = readYesNo(*text))
            printer.options.cut = *cut;
        else
            faults.append(QStringLiteral("il taglio della %1 \"%2\" non è Sì o No").arg(whose, *text));
    }
    if (const std::optional<QString> text = values.value(kDrawerKey)) {
        if (const std::optional<bool> drawer = readYesNo(*text))
            printer.options.drawer = *drawer;
        else
            faults.append(QStringLiteral("il cassetto della %1 \"%2\" non è Sì o No").arg(whose, *text));
    }
    // What the chosen transport needs: a network printer without an address is as damaged
    // as a port in words, and the owner is told rather than the ticket going nowhere.
    const QString fault = printerSetupFault(printer, QStringLiteral("la ") + whose);
    if (!fault.isEmpty())
        faults.append(fault);
    return printer;
}

struct StoredValue
{
    QString section;
    QString key;
    QString value;
};

void appendPrinterValues(QList<StoredValue> &values, const QString &section, const PrinterSetup &printer)
{
    // All nine keys are written whatever the transport. The host, device and queue of an unused
    // transport therefore stay in the file and come back when that transport is chosen again.
    values.append({section, kTransportKey.toString(), transportWord(printer.transport).toString()});
    values.append({section, kHostKey.toString(), trimBlanks(printer.host)});
    values.append({section, kPortKey.toString(), QString::number(printer.port)});
    values.append({section, kDeviceKey.toString(), trimBlanks(printer.device)});
    values.append({section, kQueueKey.toString(), trimBlanks(printer.queue)});
    values.append({section, kColumnsKey.toString(), QString::number(printer.options.columns)});
    values.append({section, kCodePageKey.toString(), codePageWord(printer.options.codePage).toString()});
    values.append({section, kCutKey.toString(), yesNo(printer.options.cut)});
    values.append({section, kDrawerKey.toString(), yesNo(printer.options.drawer)});
}

// The content with every value set, each read back as written: a file kept in an encoding
// that lost a character would otherwise change a setting unseen. The key that could not be
// kept, when one could not.
std::optional<QByteArray> contentWith(QByteArrayView content, const QList<StoredValue> &values, QString &lostKey)
{
    QByteArray updated = content.toByteArray();
    for (const StoredValue &stored : values) {
        // One pair of enclosing quotes is dropped on reading, so a value that is itself
        // enclosed in quotes is given one more pair to keep its own.
        const QString &value = stored.value;
        // For example, the value 'Bar' (with its quotes) is written as "'Bar'", and reading drops
        // the outer pair to give 'Bar' again. A value with a quote at one end only is written as
        // it is.
        const bool quoted =
            value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
        updated = iniContentWith(updated, stored.section, stored.key, quoted ? u'"' + value + u'"' : value);
    }
    // The values are checked only after every one is set, so a later write that disturbed an
    // earlier key is caught too. The first key that does not match is named and nothing is
    // returned.
    for (const StoredValue &stored : values) {
        if (iniReadFromContent(updated, stored.section, stored.key) != stored.value) {
            lostKey = stored.key;
            return std::nullopt;
        }
    }
    return updated;
}

QString faultsText(const QString &fileName, const QStringList &faults)
{
    return QStringLiteral("Attenzione: il file %1 contiene valori non validi: %2. Correggerli in \"Stampanti\".")
        .arg(fileName, faults.join(QStringLiteral("; ")));
}

QString defaultTillName()
{
    // The machine's host name becomes the till's name when printerNameFault accepts it: not blank,
    // only characters a name allows, at most 24 of them, and no leading quote. Otherwise the name
    // is "Cassa".
    const QString host = trimBlanks(QSysInfo::machineHostName());
    if (host.isEmpty() || !printerNameFault(host).isEmpty())
        return QStringLiteral("Cassa");
    return host.left(kMaxNameLength);
}

QString tillSettingsPath(const QString &userConfigFolder)
{
    return QDir(userConfigFolder).filePath(kUserSettingsFileName.toString());
}

} // namespace

QString PrinterSetup::place() const
{
    switch (transport) {
    case PrinterTransport::Network:
        return trimBlanks(host) + u':' + QString::number(port);
    case PrinterTransport::Device:
        return trimBlanks(device);
    case PrinterTransport::Queue:
        return QStringLiteral("coda ") + trimBlanks(queue);
    case PrinterTransport::None:
        break;
    }
    return QStringLiteral("nessuna stampante");
}

bool PrinterSetup::operator==(const PrinterSetup &other) const
{
    // Texts are compared exactly, so a host that differs only in blanks or case makes a different
    // setup.
    return transport == other.transport && host == other.host && port == other.port && device == other.device
           && queue == other.queue && options.columns == other.options.columns
           && options.codePage == other.options.codePage && options.cut == other.options.cut
           && options.drawer == other.options.drawer;
}

KitchenPrinters KitchenPrinters::defaults()
{
    KitchenPrinters printers;
    // The names come first: "Cucina", "Pizzeria" and "Bar" for departments 1 to 3.
    for (std::size_t i = 0; i < kDepartments; ++i)
        printers.departments[i].name = defaultDepartmentNames()[i];
    const auto categories = courseCategories();
    // Categories past kCourseCount have no slot and are left out. "Pizze" goes to department index
    // 1; drinks, wines, liqueurs and coffee go to index 2; all others go to the kitchen, index 0.
    for (std::size_t i = 0; i < categories.size() && i < kCourseCount; ++i) {
        const QString &key = categories[i].key;
        if (key == u"Pizze")
            printers.departmentOfCourse[i] = 1;
        else if (key == u"Bevande" || key == u"Vini" || key == u"Liquori" || key == u"Caffetteria")
            printers.departmentOfCourse[i] = 2;
        else
            printers.departmentOfCourse[i] = 0;
    }
    return printers;
}

int KitchenPrinters::departmentOf(QStringView courseKey) const
{
    const auto categories = courseCategories();
    for (std::size_t i = 0; i < categories.size() && i < kCourseCount; ++i) {
        // An unknown course key, or a stored department outside 0 to kDepartmentCount - 1, gives
        // department 0, so every course has a printer to go to.
        if (categories[i].key == courseKey) {
            const int department = departmentOfCourse[i];
            return department >= 0 && department < kDepartmentCount ? department : 0;
        }
    }
    return 0;
}

QString printerHostFault(QStringView host)
{
    const QStringView trimmed = trimBlanksView(host);
    if (trimmed.isEmpty())
        return QStringLiteral("manca l'indirizzo della stampante in rete (ad esempio 192.168.1.50)");
    // Host names, IPv4 and IPv6 addresses are made of these alone.
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
               || c == u'-' || c == u':' || c == u'_';
    });
    if (!plain || trimmed.size() > kMaxHostLength || trimmed.startsWith(u'-'))
        return QStringLiteral("l'indirizzo \"%1\" non è un indirizzo di rete (ad esempio 192.168.1.50 oppure "
                              "stampante-cucina)")
            .arg(trimmed);
    return {};
}

std::optional<quint16> readPrinterPort(QStringView text)
{
    const QStringView trimmed = trimBlanksView(text);
    // The text may have at most five digits, with no sign or blanks inside, so toInt cannot
    // overflow and "+80" is refused. "0" and "65536" are then refused by the range.
    if (trimmed.isEmpty() || trimmed.size() > 5
        || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int port = trimmed.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

QString printerDeviceFault(QStringView device)
{
    const QStringView trimmed = trimBlanksView(device);
    if (trimmed.isEmpty())
        return QStringLiteral("manca il dispositivo della stampante (ad esempio /dev/usb/lp0)");
    // The path must start with "/" and hold no control character; whether the device exists is not
    // checked.
    if (!trimmed.startsWith(u'/') || trimmed.size() > kMaxDeviceLength
        || std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 32; }))
        return QStringLiteral("il dispositivo \"%1\" non è un percorso completo (ad esempio /dev/usb/lp0)")
            .arg(trimmed);
    return {};
}

QString printerQueueFault(QStringView queue)
{
    const QStringView trimmed = trimBlanksView(queue);
    if (trimmed.isEmpty())
        return QStringLiteral("manca il nome della coda di stampa");
    // The system's printing takes any printable character but blanks, "/" and "#"; a name that
    // starts with "-" would be read as an option of the print command.
    const bool printable = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        // Backslash and both quote marks are refused as well.
        return c.unicode() > 32 && c.unicode() < 127 && c != u'/' && c != u'#' && c != u'\\' && c != u'\'' && c != u'"';
    });
    if (!printable || trimmed.startsWith(u'-') || trimmed.size() > kMaxQueueLength)
        return QStringLiteral("\"%1\" non è il nome di una coda di stampa: lettere, cifre e - _ . senza spazi, "
                              "\"/\" o \"#\"")
            .arg(trimmed);
    return {};
}

QString printerNameFault(QStringView name)
{
    // The checks run in this order and the first failure is the answer, so a blank name is
    // reported before anything about its characters.
    const QStringView trimmed = trimBlanksView(name);
    if (trimmed.isEmpty())
        return QStringLiteral("manca il nome");
    const QString refused = offendingCharacters(trimmed, refusedInName);
    if (!refused.isEmpty())
        return QStringLiteral("il nome \"%1\" non può contenere %2").arg(trimmed, describeCharacters(refused));
    if (characterCount(trimmed) > kMaxNameLength)
        return QStringLiteral("il nome \"%1\" supera i %2 caratteri").arg(trimmed).arg(kMaxNameLength);
    // One pair of enclosing quotes is dropped when a profile is read.
    if (trimmed.front() == u'"' || trimmed.front() == u'\'')
        return QStringLiteral("il nome \"%1\" non può cominciare con le virgolette").arg(trimmed);
    return {};
}

QString printerSetupFault(const PrinterSetup &printer, QStringView printerName)
{
    QString fault;
    switch (printer.transport) {
    case PrinterTransport::Network:
        fault = printerHostFault(printer.host);
        // Port 0 is refused only once the host passes, so a printer gets one fault at a time. The
        // columns are checked after the transport in the same way.
        if (fault.isEmpty() && printer.port == 0)
            fault = QStringLiteral("la porta deve essere un numero da 1 a 65535");
        break;
    case PrinterTransport::Device:
        fault = printerDeviceFault(printer.device);
        break;
    case PrinterTransport::Queue:
        fault = printerQueueFault(printer.queue);
        break;
    case PrinterTransport::None:
        break;
    }
    if (fault.isEmpty() && !isColumns(printer.options.columns))
        fault = QStringLiteral("le colonne devono essere 32, 42 o 48");
    // The printer's name leads the message, as in "la stampante del conto: manca l'indirizzo ...".
    return fault.isEmpty() ? QString() : printerName.toString() + QStringLiteral(": ") + fault;
}

QString kitchenPrintersFault(const KitchenPrinters &printers)
{
    // Checking stops at the first fault, going department by department and then through the
    // courses.
    for (std::size_t i = 0; i < kDepartments; ++i) {
        const QString &name = printers.departments[i].name;
        const QString nameFault = printerNameFault(name);
        if (!nameFault.isEmpty())
            return QStringLiteral("reparto %1: %2").arg(i + 1).arg(nameFault);
        for (std::size_t j = 0; j < i; ++j) {
            // Names are compared trimmed and in any case, so "Bar" and " bar" count as the same
            // department.
            if (same(trimBlanks(printers.departments[j].name), trimBlanks(name)))
                return QStringLiteral("due reparti si chiamano \"%1\": i nomi devono essere diversi")
                    .arg(trimBlanks(name));
        }
        const QString fault = printerSetupFault(printers.departments[i].printer,
                                                QStringLiteral("la ") + departmentWhose(trimBlanks(name)));
        if (!fault.isEmpty())
            return fault;
    }
    for (const int department : printers.departmentOfCourse) {
        if (department < 0 || department >= kDepartmentCount)
            return QStringLiteral("una portata non ha un reparto");
    }
    return {};
}

KitchenPrintersRead readKitchenPrinters(const QString &programFolder)
{
    KitchenPrintersRead read{KitchenPrinters::defaults(), {}};
    const QString fileName = kKitchenPrintersFile.toString();
    const FileReadResult file = readDataFile(QDir(programFolder).filePath(fileName));
    // A missing file is no fault, and the defaults stand. An unreadable or oversized file also
    // keeps the defaults, but with a warning.
    if (file.status == FileReadStatus::Missing)
        return read;
    if (file.status != FileReadStatus::Read) {
        read.fault = file.status == FileReadStatus::TooBig
                         ? fileTooBigMessage(fileName)
                         : QStringLiteral("Attenzione: il file %1 non si può leggere: le stampanti dei reparti non "
                                          "sono disponibili.")
                               .arg(fileName);
        return read;
    }

    QStringList faults;
    KitchenPrinters &printers = read.printers;
    for (std::size_t i = 0; i < kDepartments; ++i) {
        const SectionValues values(file.bytes, departmentSection(i));
        Department &department = printers.departments[i];
        // A refused name leaves the default name in place, and the duplicate check and this
        // department's fault texts then use it.
        if (const std::optional<QString> name = values.value(kNameKey)) {
            const QString fault = printerNameFault(*name);
            if (fault.isEmpty())
                department.name = *name;
            else
                faults.append(QStringLiteral("reparto %1: %2").arg(i + 1).arg(fault));
        }
        for (std::size_t j = 0; j < i; ++j) {
            // A clash is named in the faults, but both names are kept.
            if (same(printers.departments[j].name, department.name))
                faults.append(QStringLiteral("due reparti si chiamano \"%1\"").arg(department.name));
        }
        department.printer = readPrinter(values, departmentWhose(department.name), faults);
    }

    // Courses are read after the departments, so a course may name a department by the name just
    // read.
    const SectionValues courses(file.bytes, kCoursesSection.toString());
    const auto categories = courseCategories();
    for (std::size_t i = 0; i < categories.size() && i < kCourseCount; ++i) {
        const std::optional<QString> text = courses.value(categories[i].key);
        if (!text)
            continue;
        // The number survives a rename; a department's name, as someone may write by hand, is
        // taken too.
        int department = -1;
        // A number is tried before a name, so "2" means the second department even if one is
        // called "2". Otherwise "Bar" finds the department of that name, compared in any case.
        bool isNumber = false;
        const int number = text->toInt(&isNumber);
        if (isNumber && number >= 1 && number <= kDepartmentCount)
            department = number - 1;
        for (std::size_t d = 0; d < kDepartments && department < 0; ++d) {
            if (same(*text, printers.departments[d].name))
                department = static_cast<int>(d);
        }
        if (department >= 0)
            printers.departmentOfCourse[i] = department;
        else
            faults.append(
                QStringLiteral("la portata %1 \"%2\" non è un reparto (1, 2 o 3)").arg(categories[i].key, *text));
    }
    // One warning lists every fault, joined by "; ".
    if (!faults.isEmpty())
        read.fault = faultsText(fileName, faults);
    return read;
}

QString storeKitchenPrinters(const QString &programFolder, const KitchenPrinters &printers)
{
    const QString fileName = kKitchenPrintersFile.toString();
    const QString fault = kitchenPrintersFault(printers);
    // The whole setup is checked before the file is touched, so a setup that reading would fault
    // is never written.
    if (!fault.isEmpty())
        return QStringLiteral("Attenzione: ") + fault + u'.';

    QList<StoredValue> values;
    for (std::size_t i = 0; i < kDepartments; ++i) {
        const QString section = departmentSection(i);
        values.append({section, kNameKey.toString(), trimBlanks(printers.departments[i].name)});
        appendPrinterValues(values, section, printers.departments[i].printer);
    }
    const auto categories = courseCategories();
    // Departments are written counted from 1, as reading takes them.
    for (std::size_t i = 0; i < categories.size() && i < kCourseCount; ++i)
        values.append(
            {kCoursesSection.toString(), categories[i].key, QString::number(printers.departmentOfCourse[i] + 1)});

    const QString path = QDir(programFolder).filePath(fileName);
    // An existing file that cannot be read whole is not replaced: its other lines would be lost.
    const FileReadResult existing = readDataFile(path);
    if (existing.status != FileReadStatus::Read && existing.status != FileReadStatus::Missing)
        return QStringLiteral("Attenzione: il file %1 non si può leggere: le stampanti dei reparti non sono state "
                              "salvate.")
            .arg(fileName);
    QString lostKey;
    // When the file is missing, existing.bytes is the starting content and every key is added to
    // it.
    const std::optional<QByteArray> content = contentWith(existing.bytes, values, lostKey);
    if (!content)
        return QStringLiteral("Attenzione: il file %1 non può contenere il valore di %2: le stampanti dei reparti "
                              "non sono state salvate.")
            .arg(fileName, lostKey);
    const FileWriteResult written = writeDataFile(path, *content);
    if (!written.written())
        return QStringLiteral("Attenzione: il file %1 non si può scrivere (%2): le stampanti dei reparti non sono "
                              "state salvate.")
            .arg(fileName, written.reason);
    return {};
}

TillPrintersRead readTillPrinters(const QString &userConfigFolder)
{
    TillPrintersRead read;
    read.printers.tillName = defaultTillName();
    // Without a settings folder, the default till name and a default bill printer are returned
    // with no fault.
    if (userConfigFolder.isEmpty())
        return read;
    const QString fileName = kUserSettingsFileName.toString();
    const FileReadResult file = readDataFile(tillSettingsPath(userConfigFolder));
    if (file.status == FileReadStatus::Missing)
        return read;
    if (file.status != FileReadStatus::Read) {
        read.fault = file.status == FileReadStatus::TooBig
                         ? fileTooBigMessage(fileName)
                         : QStringLiteral("Attenzione: il file %1 non si può leggere: la stampante del conto non è "
                                          "disponibile.")
                               .arg(fileName);
        return read;
    }
    QStringList faults;
    if (const std::optional<QString> name =
            SectionValues(file.bytes, kUserSettingsSection.toString()).value(kTillNameKey)) {
        const QString fault = printerNameFault(*name);
        if (fault.isEmpty())
            read.printers.tillName = *name;
        else
            faults.append(QStringLiteral("la cassa: ") + fault);
    }
    // The bill printer is read even when the till's name was refused, and both faults share one
    // warning.
    read.printers.bill = readPrinter(SectionValues(file.bytes, kBillPrinterSection.toString()), billWhose(), faults);
    if (!faults.isEmpty())
        read.fault = faultsText(fileName, faults);
    return read;
}

QString storeTillPrinters(const QString &userConfigFolder, const TillPrinters &printers)
{
    if (userConfigFolder.isEmpty())
        return QStringLiteral("Attenzione: non è nota la cartella delle impostazioni dell'utente: la stampante del "
                              "conto non è stata salvata.");
    // The name is checked first, then the printer, then the folder. The first failure is returned
    // and the file is left as it was.
    const QString nameFault = printerNameFault(printers.tillName);
    if (!nameFault.isEmpty())
        return QStringLiteral("Attenzione: la cassa: ") + nameFault + u'.';
    const QString fault = printerSetupFault(printers.bill, QStringLiteral("la ") + billWhose());
    if (!fault.isEmpty())
        return QStringLiteral("Attenzione: ") + fault + u'.';

    const QString fileName = kUserSettingsFileName.toString();
    // mkpath creates any missing parent folders and succeeds on a folder that already exists.
    if (!QDir().mkpath(userConfigFolder))
        return QStringLiteral("Attenzione: non si può creare la cartella delle impostazioni %1: la stampante del "
                              "conto non è stata salvata.")
            .arg(userConfigFolder);
    const QString path = tillSettingsPath(userConfigFolder);
    const FileReadResult existing = readDataFile(path);
    if (existing.status != FileReadStatus::Read && existing.status != FileReadStatus::Missing)
        return QStringLiteral("Attenzione: il file %1 non si può leggere: la stampante del conto non è stata "
                              "salvata.")
            .arg(path);
    // The file also keeps the data folder's choice, whose name may hold any character: a new
    // file starts as UTF-8 with its mark, as the data folder's own save starts it.
    const QByteArray content =
        existing.status == FileReadStatus::Missing ? QByteArrayLiteral("\xEF\xBB\xBF") : existing.bytes;
    // Only the till name and the bill printer's nine keys are set; every other key of the file is
    // kept.
    QList<StoredValue> values;
    values.append({kUserSettingsSection.toString(), kTillNameKey.toString(), trimBlanks(printers.tillName)});
    appendPrinterValues(values, kBillPrinterSection.toString(), printers.bill);
    QString lostKey;
    const std::optional<QByteArray> updated = contentWith(content, values, lostKey);
    if (!updated)
        return QStringLiteral("Attenzione: il file %1 non può contenere il valore di %2: la stampante del conto non "
                              "è stata salvata.")
            .arg(fileName, lostKey);
    const FileWriteResult written = writeDataFile(path, *updated);
    if (!written.written())
        return QStringLiteral("Attenzione: il file %1 non si può scrivere (%2): la stampante del conto non è stata "
                              "salvata.")
            .arg(path, written.reason);
    return {};
}

} // namespace brisella
