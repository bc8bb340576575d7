#pragma once

// A roll printer of our own on loopback: it listens on 127.0.0.1 at a free port, as a
// network printer listens on 9100, and keeps every connection's bytes, so that a test can
// compare them byte for byte or decode them. It can also misbehave as real printers do: one
// that takes the connection and never reads (out of paper, jammed), and one that closes the
// connection half-way through a ticket (switched off while printing).
//
// Header only and without signals of its own, so that any test or benchmark can use it
// through the event loop the test already runs.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>

class FakeTicketPrinter
{
public:
    enum class Behaviour {
        Prints,        // reads every byte until the sender closes
        NeverReads,    // accepts and never reads: the sender's bytes pile up and stop
        ClosesHalfWay, // reads closeAfter bytes, then drops the connection
    };

    explicit FakeTicketPrinter(Behaviour behaviour = Behaviour::Prints, qsizetype closeAfter = 0)
        : m_behaviour(behaviour), m_closeAfter(closeAfter)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return;
        m_port = m_server.serverPort();
        // A small receive window, inherited by every connection accepted from here on: a
        // printer that stops reading then stops the sender after a few kilobytes instead of
        // the megabytes a loopback socket would otherwise swallow.
        if (m_behaviour != Behaviour::Prints) {
            const int small = 4096;
            ::setsockopt(static_cast<int>(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
    }

    ~FakeTicketPrinter()
    {
        // The connections go with the server, and a socket closing signals: nothing here may
        // hear it once this printer is being taken apart.
        for (const auto &connection : m_connections)
            QObject::disconnect(connection->socket, nullptr, nullptr, nullptr);
    }

    FakeTicketPrinter(const FakeTicketPrinter &) = delete;
    FakeTicketPrinter &operator=(const FakeTicketPrinter &) = delete;

    bool isListening() const { return m_server.isListening(); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }

    // Stops listening, as a printer switched off: a new connection is refused. The port
    // stays this printer's number for the test's messages.
    void stop() { m_server.close(); }

    // Called with each ticket's bytes when its sender closes the connection: the place to
    // decode the ticket or draw it as a picture a person can look at.
    void setTicketHook(std::function<void(const QByteArray &)> hook) { m_hook = std::move(hook); }

    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    // What the connection brought, in order of arrival, whether or not it has ended.
    QByteArray received(int connection) const { return m_connections.at(static_cast<size_t>(connection))->bytes; }
    // The tickets of the connections the sender has closed, in the order they ended.
    QList<QByteArray> tickets() const { return m_tickets; }

    // Lets the event loop run until that many tickets have ended, or the time is up.
    bool waitForTickets(int count, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return m_tickets.size() >= count; }, timeoutMs);
    }

private:
    struct Connection
    {
        QTcpSocket *socket = nullptr;
        QByteArray bytes;
        bool ended = false;
    };

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_connections.push_back(std::make_unique<Connection>());
            Connection *connection = m_connections.back().get();
            connection->socket = socket;
            switch (m_behaviour) {
            case Behaviour::NeverReads:
                // Qt would otherwise read everything into memory on its own.
                socket->setReadBufferSize(1);
                break;
            case Behaviour::ClosesHalfWay:
                socket->setReadBufferSize(m_closeAfter);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, connection] { readHalf(connection); });
                break;
            case Behaviour::Prints:
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [connection] { connection->bytes += connection->socket->readAll(); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, connection] { end(connection); });
                if (socket->bytesAvailable() > 0)
                    connection->bytes += socket->readAll();
                break;
            }
        }
    }

    void readHalf(Connection *connection)
    {
        connection->bytes += connection->socket->read(m_closeAfter - connection->bytes.size());
        if (connection->bytes.size() >= m_closeAfter)
            connection->socket->abort();
    }

    void end(Connection *connection)
    {
        if (connection->ended)
            return;
        connection->bytes += connection->socket->readAll();
        connection->ended = true;
        m_tickets.append(connection->bytes);
        if (m_hook)
            m_hook(connection->bytes);
    }

    Behaviour m_behaviour;
    qsizetype m_closeAfter;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<Connection>> m_connections;
    QList<QByteArray> m_tickets;
    std::function<void(const QByteArray &)> m_hook;
    // Last, so that its connections close while the records above still stand.
    QTcpServer m_server;
};
