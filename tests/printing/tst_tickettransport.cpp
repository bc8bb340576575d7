// The transports that carry tickets to the roll printers, each against a real counterpart:
// a printer of our own on loopback, a FIFO and a pseudo-terminal read by the test, and a
// real CUPS scheduler with a raw queue that prints to the loopback printer.

#include "printing/SystemTicketTransport.h"
#include "support/CupsServer.h"
#include "support/FakeTicketPrinter.h"
#include "support/SampleTickets.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace brisella;

namespace {

constexpr int kTimeoutMs = SystemTicketTransport::kTimeoutMs;
// Long enough for any outcome, time-outs included, on a loaded machine.
constexpr int kWaitMs = kTimeoutMs + 5000;

// What the transport reported, and how often.
struct Outcome
{
    // Counted rather than flagged, so a report that comes twice is caught as well as one that
    // never comes.
    int calls = 0;
    TicketDelivery delivery;
};

// The transport is a local that goes out of scope when this returns, while the outcome is shared
// with the callback. That lets the test read it after the event loop has delivered the report. The
// callback is tied to the receiver: the closed-screen test expects no call once the receiver is
// destroyed.
std::shared_ptr<Outcome> send(const PrinterSetup &printer, const QByteArray &bytes, QObject *receiver)
{
    auto outcome = std::make_shared<Outcome>();
    SystemTicketTransport transport;
    transport.send(printer, bytes, receiver, [outcome](const TicketDelivery &delivery) {
        ++outcome->calls;
        outcome->delivery = delivery;
    });
    return outcome;
}

// Waits for the report, then a little longer, so that a second report would be seen too.
bool settled(const std::shared_ptr<Outcome> &outcome)
{
    // qWaitFor keeps the event loop running until the first report arrives or kWaitMs passes; the
    // extra 50 ms gives a duplicate report time to raise calls above 1.
    const bool reported = QTest::qWaitFor([&] { return outcome->calls > 0; }, kWaitMs);
    QTest::qWait(50);
    return reported;
}

// Each builder sets the transport kind and only the one address field that transport uses, leaving
// every other field at PrinterSetup's defaults.
PrinterSetup networkPrinter(const QString &host, quint16 port)
{
    PrinterSetup printer;
    printer.transport = PrinterTransport::Network;
    printer.host = host;
    printer.port = port;
    return printer;
}

PrinterSetup devicePrinter(const QString &path)
{
    PrinterSetup printer;
    printer.transport = PrinterTransport::Device;
    printer.device = path;
    return printer;
}

PrinterSetup queuePrinter(const QString &queue)
{
    PrinterSetup printer;
    printer.transport = PrinterTransport::Queue;
    printer.queue = queue;
    return printer;
}

// Reads what is there on a non-blocking descriptor.
void drain(int fd, QByteArray &into)
{
    char buffer[65536];
    ssize_t got = 0;
    // read returns -1 with EAGAIN once a non-blocking descriptor is empty, and 0 at end of file;
    // either ends the loop, keeping what was appended in order.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        into.append(buffer, got);
}

// A listening socket on loopback whose queue of waiting connections is already full: the
// kernel drops every further call without an answer, as a printer address nobody answers
// on does, without sending anything out of the machine.
class SilentAddress
{
public:
    SilentAddress()
    {
        // The address is zeroed, so its port is 0: bind lets the kernel choose a free port, and
        // getsockname reads it back.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto *generic = reinterpret_cast<sockaddr *>(&address);
        // On any failure m_port stays 0, which makes isSilent return false, so the test skips
        // instead of dialling port 0.
        if (m_listener < 0 || ::bind(m_listener, generic, length) != 0 || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, generic, &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // One waiting connection fills a queue of length 0.
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        // Without the filler the queue is not full and calls would be answered, so the port is
        // cleared to mark the address unusable.
        if (m_filler < 0 || ::connect(m_filler, generic, length) != 0)
            m_port = 0;
    }
    ~SilentAddress()
    {
        if (m_filler >= 0)
            ::close(m_filler);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    SilentAddress(const SilentAddress &) = delete;
    SilentAddress &operator=(const SilentAddress &) = delete;

    quint16 port() const { return m_port; }

    // Whether a further call really goes unanswered here.
    bool isSilent() const
    {
        // The probe is non-blocking, so connect returns at once and its outcome is read 300 ms
        // later.
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(m_port);
        ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
        QTest::qWait(300);
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &size);
        char peer[sizeof(sockaddr_in)];
        socklen_t peerSize = sizeof peer;
        const bool connected = ::getpeername(probe, reinterpret_cast<sockaddr *>(peer), &peerSize) == 0;
        ::close(probe);
        // If no error is pending and no peer is known after 300 ms, the call is still waiting
        // unanswered. A refusal would have set error, and an accepted call would have a peer.
        return m_port != 0 && error == 0 && !connected;
    }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

// A pseudo-terminal in raw mode, as a serial printer's port is set up: the test reads what
// the transport writes to its device file.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        // The master is opened non-blocking so drain can read it without stopping the test when
        // nothing has arrived.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char *name = ::ptsname(m_master);
        if (name == nullptr)
            return;
        m_path = QString::fromLocal8Bit(name);
        // Kept open, so that the terminal keeps its settings between the transport's opens.
        m_slave = ::open(name, O_RDWR | O_NOCTTY);
        termios raw = {};
        if (m_slave < 0 || ::tcgetattr(m_slave, &raw) != 0)
            return;
        ::cfmakeraw(&raw);
        // Ready only when every step succeeded; the tests check this before using the path.
        m_ready = ::tcsetattr(m_slave, TCSANOW, &raw) == 0;
    }
    ~PseudoTerminal()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isReady() const { return m_ready; }
    QString path() const { return m_path; }
    // Returns the master descriptor itself; the test dups it, so closing its own copy leaves the
    // terminal open until its destructor runs.
    int readEnd() const { return m_master; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    bool m_ready = false;
};

} // namespace

class TicketTransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void networkDeliversTheBytesExactly();
    void networkFailures_data();
    void networkFailures();
    void stalledPrinterTimesOutWhileTheScreenStaysLive();
    void silentAddressTimesOut();
    void closedScreenIsNotCalledBackButTheTicketPrints();
    void deviceDeliversTheBytesExactly_data();
    void deviceDeliversTheBytesExactly();
    void deviceFailures_data();
    void deviceFailures();
    void queueDeliversThroughCups();
    void queueFailures_data();
    void queueFailures();
    void noPrinterIsNotDelivered();
};

void TicketTransportTest::networkDeliversTheBytesExactly()
{
    FakeTicketPrinter printer;
    QVERIFY(printer.isListening());
    QObject screen;
    const QByteArray kitchen = sampleKitchenTicket(30);
    const QByteArray everything = everyByteValue(300000);

    // Two tickets at once to the same printer, one addressed by its host and one through the name
    // localhost. The second is 300000 bytes covering every byte value.
    const auto first = send(networkPrinter(printer.host(), printer.port()), kitchen, &screen);
    const auto second = send(networkPrinter(QStringLiteral("localhost"), printer.port()), everything, &screen);
    // The report is always asynchronous: right after send returns, the callback has not yet run.
    QCOMPARE(first->calls, 0); // never from inside send()
    QVERIFY(settled(first));
    QVERIFY(settled(second));

    QCOMPARE(first->calls, 1);
    QVERIFY2(first->delivery.delivered, qPrintable(first->delivery.reason));
    QCOMPARE(second->calls, 1);
    QVERIFY2(second->delivery.delivered, qPrintable(second->delivery.reason));
    QVERIFY(printer.waitForTickets(2));
    // One connection each, closed by the sender once the ticket was through.
    QCOMPARE(printer.connectionCount(), 2);
    QVERIFY(printer.tickets().contains(kitchen));
    QVERIFY(printer.tickets().contains(everything));
}

enum class NetworkCase { NothingListening, ClosesHalfWay, BlankHost, PortZero, ImpossibleName };

void TicketTransportTest::networkFailures_data()
{
    QTest::addColumn<NetworkCase>("which");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing listening") << NetworkCase::NothingListening
                                       << QStringLiteral("connessione rifiutata: la stampante è spenta o l'indirizzo è "
                                                         "sbagliato");
    QTest::newRow("closes half-way") << NetworkCase::ClosesHalfWay
                                     << QStringLiteral("la stampante ha chiuso la connessione a metà");
    QTest::newRow("no address") << NetworkCase::BlankHost << QStringLiteral("manca l'indirizzo della stampante");
    QTest::newRow("port 0") << NetworkCase::PortZero << QStringLiteral("la porta 0 non è valida: di solito è 9100");
    QTest::newRow("a name that cannot exist") << NetworkCase::ImpossibleName << QStringLiteral("indirizzo non trovato");
}

void TicketTransportTest::networkFailures()
{
    QFETCH(NetworkCase, which);
    QFETCH(QString, reason);

    // Half-way: after the first kilobyte of a long bill's size, which the sockets of both
    // sides could hold between them; only the printer's acknowledgement tells it was not read.
    const qsizetype halfWay = 1000;
    // Only the half-way case gets a printer that closes early. The half-way size is passed in
    // every case, and the other behaviour does not need it.
    FakeTicketPrinter printer(which == NetworkCase::ClosesHalfWay ? FakeTicketPrinter::Behaviour::ClosesHalfWay
                                                                  : FakeTicketPrinter::Behaviour::Prints,
                              halfWay);
    QVERIFY(printer.isListening());
    PrinterSetup setup = networkPrinter(printer.host(), printer.port());
    switch (which) {
    case NetworkCase::NothingListening:
        // The port was just bound, so once the printer stops nothing listens there and the
        // connection is refused.
        printer.stop();
        break;
    case NetworkCase::ClosesHalfWay:
        break;
    case NetworkCase::BlankHost:
        setup.host = QStringLiteral("  ");
        break;
    case NetworkCase::PortZero:
        setup.port = 0;
        break;
    case NetworkCase::ImpossibleName:
        // A name with a space in it cannot resolve, so the lookup fails without depending on any
        // real name server.
        setup.host = QStringLiteral("stampante cucina");
        break;
    }
    const QByteArray ticket = everyByteValue(256 * 1024);

    QObject screen;
    const auto outcome = send(setup, ticket, &screen);
    QVERIFY(settled(outcome));
    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    QCOMPARE(outcome->delivery.reason, reason);
    // The first connection's bytes must be exactly the first 1000 bytes of the ticket, no more.
    if (which == NetworkCase::ClosesHalfWay)
        QCOMPARE(printer.received(0), ticket.left(halfWay));
}

void TicketTransportTest::stalledPrinterTimesOutWhileTheScreenStaysLive()
{
    // A printer that accepts the connection but never reads, so the sender's writes stall once the
    // buffers fill.
    FakeTicketPrinter printer(FakeTicketPrinter::Behaviour::NeverReads);
    QVERIFY(printer.isListening());
    QObject screen;
    // The screen's own timer, as a clock or a blinking cursor would be.
    int beats = 0;
    QTimer heartbeat;
    heartbeat.setInterval(20);
    // The heartbeat is its own context object, so the lambda runs on this thread's event loop, the
    // same loop the transport must not block.
    connect(&heartbeat, &QTimer::timeout, &heartbeat, [&beats] { ++beats; });
    heartbeat.start();

    QElapsedTimer clock;
    clock.start();
    // Small enough for the sockets' buffers to swallow whole: the printer's kernel still
    // acknowledges only what its small window holds.
    const auto outcome = send(networkPrinter(printer.host(), printer.port()), everyByteValue(256 * 1024), &screen);
    QVERIFY(settled(outcome));
    const qint64 waited = clock.elapsed();

    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    QCOMPARE(outcome->delivery.reason, QStringLiteral("la stampante non ha ricevuto tutto entro 3 secondi"));
    QCOMPARE(printer.connectionCount(), 1);
    // The printer had its whole time-out before it was given up.
    QVERIFY2(waited >= kTimeoutMs - 50, qPrintable(QString::number(waited)));
    // The screen kept running all along: at least half of its beats came, where a blocked
    // thread would have given one or two.
    QVERIFY2(beats >= waited / 20 / 2, qPrintable(QStringLiteral("%1 beats in %2 ms").arg(beats).arg(waited)));
}

void TicketTransportTest::silentAddressTimesOut()
{
    SilentAddress address;
    // Where the kernel answers or refuses such calls, no unanswered address can be made here, so
    // the test is skipped rather than failed.
    if (!address.isSilent())
        QSKIP("this machine answers calls to a full listening queue");
    QObject screen;
    int beats = 0;
    QTimer heartbeat;
    heartbeat.setInterval(20);
    connect(&heartbeat, &QTimer::timeout, &heartbeat, [&beats] { ++beats; });
    heartbeat.start();

    QElapsedTimer clock;
    clock.start();
    const auto outcome =
        send(networkPrinter(QStringLiteral("127.0.0.1"), address.port()), sampleKitchenTicket(30), &screen);
    QVERIFY(settled(outcome));
    const qint64 waited = clock.elapsed();

    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    // A different reason from the stalled printer: here the connection itself never completes,
    // while there it was made and the data went unread.
    QCOMPARE(outcome->delivery.reason, QStringLiteral("nessuna risposta entro 3 secondi"));
    QVERIFY2(waited >= kTimeoutMs - 50, qPrintable(QString::number(waited)));
    QVERIFY2(beats >= waited / 20 / 2, qPrintable(QStringLiteral("%1 beats in %2 ms").arg(beats).arg(waited)));
}

void TicketTransportTest::closedScreenIsNotCalledBackButTheTicketPrints()
{
    FakeTicketPrinter printer;
    QVERIFY(printer.isListening());
    const QByteArray ticket = sampleKitchenTicket(30);
    auto screen = std::make_unique<QObject>();

    const auto outcome = send(networkPrinter(printer.host(), printer.port()), ticket, screen.get());
    // The receiver is destroyed before the event loop runs, so the transport's report has nowhere
    // to go.
    screen.reset();

    QVERIFY(printer.waitForTickets(1));
    QCOMPARE(printer.tickets().constFirst(), ticket);
    // The 200 ms after the ticket arrives gives any stray report time to show up in calls.
    QTest::qWait(200);
    QCOMPARE(outcome->calls, 0);
}

enum class DeviceCase { Fifo, PseudoTerminal };

void TicketTransportTest::deviceDeliversTheBytesExactly_data()
{
    QTest::addColumn<DeviceCase>("which");
    QTest::addColumn<QByteArray>("ticket");

    QTest::newRow("FIFO, kitchen ticket") << DeviceCase::Fifo << sampleKitchenTicket(30);
    // Larger than the pipe holds: the rest goes as the reader makes room.
    QTest::newRow("FIFO, larger than the pipe") << DeviceCase::Fifo << everyByteValue(600000);
    QTest::newRow("pseudo-terminal, every byte value") << DeviceCase::PseudoTerminal << everyByteValue(20000);
}

void TicketTransportTest::deviceDeliversTheBytesExactly()
{
    QFETCH(DeviceCase, which);
    QFETCH(QByteArray, ticket);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PseudoTerminal terminal;
    QString path;
    int readEnd = -1;
    if (which == DeviceCase::Fifo) {
        path = dir.filePath(QStringLiteral("lp0"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The FIFO is opened for reading, non-blocking, before send, so a reader is already
        // present when the transport opens the path to write.
        readEnd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    } else {
        QVERIFY(terminal.isReady());
        path = terminal.path();
        readEnd = ::dup(terminal.readEnd());
    }
    QVERIFY(readEnd >= 0);

    QObject screen;
    const auto outcome = send(devicePrinter(path), ticket, &screen);
    QByteArray received;
    // Draining inside the wait keeps room in the pipe. Without it, a ticket larger than the pipe
    // would stall the writer, and neither condition would be met.
    QVERIFY(QTest::qWaitFor(
        [&] {
            drain(readEnd, received);
            return outcome->calls > 0 && received.size() >= ticket.size();
        },
        kWaitMs));
    QTest::qWait(50);
    // A last drain after the short wait collects bytes that arrived after the predicate last read.
    drain(readEnd, received);
    ::close(readEnd);

    QCOMPARE(outcome->calls, 1);
    QVERIFY2(outcome->delivery.delivered, qPrintable(outcome->delivery.reason));
    QCOMPARE(received.size(), ticket.size());
    QCOMPARE(received, ticket);
}

enum class DeviceFault {
    Missing,
    NoPermission,
    OrdinaryFile,
    Folder,
    Relative,
    Empty,
    NoReader,
    NeverReads,
    ReaderLeaves
};

void TicketTransportTest::deviceFailures_data()
{
    QTest::addColumn<DeviceFault>("which");
    QTest::addColumn<QString>("reason"); // %1 is the device's path

    QTest::newRow("missing") << DeviceFault::Missing
                             << QStringLiteral("il dispositivo %1 non c'è: la stampante è scollegata?");
    QTest::newRow("no permission") << DeviceFault::NoPermission
                                   << QStringLiteral("permesso negato su %1: l'utente deve far parte del gruppo lp");
    QTest::newRow("an ordinary file") << DeviceFault::OrdinaryFile
                                      << QStringLiteral("%1 non è il dispositivo di una stampante");
    QTest::newRow("a folder") << DeviceFault::Folder
                              << QStringLiteral("%1 è una cartella, non il dispositivo di una stampante");
    QTest::newRow("relative path") << DeviceFault::Relative
                                   << QStringLiteral(
                                          "il dispositivo %1 va scritto per intero, per esempio /dev/usb/lp0");
    QTest::newRow("no path") << DeviceFault::Empty << QStringLiteral("manca il dispositivo della stampante");
    QTest::newRow("nobody at the other end")
        << DeviceFault::NoReader
        << QStringLiteral("il dispositivo %1 non risponde: la stampante è spenta o scollegata?");
    // The other end closed with most of the ticket still to come: the write fails with
    // EPIPE, and the signal that comes with it must not end the program.
    QTest::newRow("unplugged half-way") << DeviceFault::ReaderLeaves
                                        << QStringLiteral("il dispositivo %1 si è interrotto a metà: la stampante è "
                                                          "stata spenta o scollegata?");
    QTest::newRow("takes nothing more") << DeviceFault::NeverReads
                                        << QStringLiteral("il dispositivo %1 non ha ricevuto tutto entro 3 secondi");
}

void TicketTransportTest::deviceFailures()
{
    QFETCH(DeviceFault, which);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("lp0"));
    const QByteArray encoded = QFile::encodeName(path);
    // Written into the ordinary file beforehand, so the end of the test can show the transport
    // left the file's content untouched.
    const QByteArray before = "what was there";
    int reader = -1;
    switch (which) {
    case DeviceFault::Missing:
        break;
    case DeviceFault::NoPermission:
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        // A reader is opened before the permissions are removed, so the only obstacle left for the
        // transport is the permission itself.
        reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK);
        QCOMPARE(::chmod(encoded.constData(), 0), 0);
        // Root can write despite mode 0, so the case cannot be produced under root and is skipped.
        if (::access(encoded.constData(), W_OK) == 0)
            QSKIP("permissions do not stop this process (root)");
        break;
    case DeviceFault::OrdinaryFile: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        break;
    }
    case DeviceFault::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lp0")));
        break;
    case DeviceFault::Relative:
        path = QStringLiteral("usb/lp0");
        break;
    case DeviceFault::Empty:
        path.clear();
        break;
    case DeviceFault::NoReader:
        // A FIFO that nobody has open for reading.
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        break;
    case DeviceFault::NeverReads:
    case DeviceFault::ReaderLeaves:
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        // A reader is present but never reads, so the pipe fills and the transport's writes go no
        // further.
        reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        break;
    }

    QObject screen;
    // Far more than a pipe holds, for the printer that stops taking bytes.
    const auto outcome = send(devicePrinter(path), everyByteValue(1024 * 1024), &screen);
    if (which == DeviceFault::ReaderLeaves) {
        // The report has not come yet when send returns. Closing the only reader then leaves the
        // transport's next write with nobody at the other end.
        QCOMPARE(outcome->calls, 0);
        ::close(reader);
        // Cleared so the descriptor is not closed a second time below.
        reader = -1;
    }
    QVERIFY(settled(outcome));
    if (reader >= 0)
        ::close(reader);

    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    // The path is filled in as the transport was given it, for example "usb/lp0" in the relative
    // case. The empty-path reason has no %1 and is compared as it stands.
    QCOMPARE(outcome->delivery.reason, reason.contains(QStringLiteral("%1")) ? reason.arg(path) : reason);
    if (which == DeviceFault::OrdinaryFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void TicketTransportTest::queueDeliversThroughCups()
{
    FakeTicketPrinter printer;
    QVERIFY(printer.isListening());
    CupsServer cups;
    // A non-empty answer says why no scheduler could be started here, and the test is skipped with
    // that text.
    const QString why = cups.start();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString added = cups.addRawQueue(QStringLiteral("Cassa"),
                                           QStringLiteral("socket://%1:%2").arg(printer.host()).arg(printer.port()));
    QVERIFY2(added.isEmpty(), qPrintable(added));

    // The bill with the euro sign, and every byte value after it: a queue that filtered the
    // bytes instead of passing them raw would change some.
    const QByteArray ticket = sampleKitchenTicket(12) + everyByteValue(4096);
    QObject screen;
    const auto delivered = send(queuePrinter(QStringLiteral("Cassa")), ticket, &screen);
    // A queue the scheduler was never given.
    const auto unknown = send(queuePrinter(QStringLiteral("Pizzeria")), ticket, &screen);
    QVERIFY(settled(delivered));
    QVERIFY(settled(unknown));

    QCOMPARE(delivered->calls, 1);
    QVERIFY2(delivered->delivery.delivered, qPrintable(delivered->delivery.reason));
    // The longer wait allows for the scheduler's own handling; on a failure, the last 3000
    // characters of its log are shown.
    QVERIFY2(printer.waitForTickets(1, 20000), cups.log().right(3000).constData());
    QCOMPARE(printer.tickets().constFirst(), ticket);

    // A queue the scheduler does not know: lp's own words are the reason, under its own name.
    QCOMPARE(unknown->calls, 1);
    QVERIFY(!unknown->delivery.delivered);
    QVERIFY2(unknown->delivery.reason.startsWith(QStringLiteral("lp: ")), qPrintable(unknown->delivery.reason));
    // Only the job for the known queue reached the printer; the unknown queue sent nothing.
    QCOMPARE(printer.connectionCount(), 1);
}

enum class QueueCase { Refused, LpMissing, ServerNeverAnswers };

void TicketTransportTest::queueFailures_data()
{
    QTest::addColumn<QueueCase>("which");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("reason");

    const QString invalid = QStringLiteral("il nome di coda \"%1\" non è valido: niente spazi, barre o '-' iniziale");
    // Each name is expected to be refused by the transport, with no call to lp.
    for (const QString &name : {QStringLiteral("-oraw"), QStringLiteral("Cassa Bar"), QStringLiteral("../Cassa"),
                                QStringLiteral("Cassa\t"), QStringLiteral("Cassa\n-h")})
        QTest::addRow("refused: %s", qPrintable(name)) << QueueCase::Refused << name << invalid.arg(name);
    // 128 characters; the case's name gives this as longer than CUPS takes.
    const QString tooLong(128, u'C');
    QTest::newRow("refused: longer than CUPS takes") << QueueCase::Refused << tooLong << invalid.arg(tooLong);
    QTest::newRow("no name") << QueueCase::Refused << QString() << QStringLiteral("manca il nome della coda");
    QTest::newRow("lp is not installed") << QueueCase::LpMissing << QStringLiteral("Cassa")
                                         << QStringLiteral(
                                                "il comando lp non c'è: va installato il pacchetto cups-client");
    QTest::newRow("print server never answers")
        << QueueCase::ServerNeverAnswers << QStringLiteral("Cassa")
        << QStringLiteral("il servizio di stampa non ha risposto entro 3 secondi");
}

void TicketTransportTest::queueFailures()
{
    QFETCH(QueueCase, which);
    QFETCH(QString, queue);
    QFETCH(QString, reason);

    QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    const QByteArray path = qgetenv("PATH");
    const QByteArray server = qgetenv("CUPS_SERVER");
    // A server that takes lp's call and never reads its request.
    FakeTicketPrinter silentServer(FakeTicketPrinter::Behaviour::NeverReads);
    if (which == QueueCase::LpMissing)
        qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    if (which == QueueCase::ServerNeverAnswers) {
        if (QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty())
            QSKIP("lp is not installed");
        qputenv("CUPS_SERVER", QStringLiteral("%1:%2").arg(silentServer.host()).arg(silentServer.port()).toUtf8());
    }

    QObject screen;
    const auto outcome = send(queuePrinter(queue), sampleKitchenTicket(30), &screen);
    // The environment is restored as soon as send returns, before the event loop runs. Each
    // changed value is therefore in force only while send runs.
    qputenv("PATH", path);
    qputenv("CUPS_SERVER", server);
    if (server.isEmpty())
        qunsetenv("CUPS_SERVER");
    QVERIFY(settled(outcome));

    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    QCOMPARE(outcome->delivery.reason, reason);
}

void TicketTransportTest::noPrinterIsNotDelivered()
{
    QObject screen;
    const auto outcome = send(PrinterSetup(), sampleKitchenTicket(30), &screen);
    // Even with no printer set, the refusal comes only later through the callback, never from
    // inside send.
    QCOMPARE(outcome->calls, 0);
    QVERIFY(settled(outcome));
    QCOMPARE(outcome->calls, 1);
    QVERIFY(!outcome->delivery.delivered);
    QCOMPARE(outcome->delivery.reason, QStringLiteral("nessuna stampante impostata"));
}

// Runs without a GUI: the tests need only an event loop, and each screen is a plain QObject acting
// as the receiver.
QTEST_GUILESS_MAIN(TicketTransportTest)
#include "tst_tickettransport.moc"
