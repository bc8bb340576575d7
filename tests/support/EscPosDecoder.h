#pragma once

#include "core/EscPos.h"
#include "core/Ticket.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a roll printer makes of the bytes it receives, for the tests: the lines with their
// style, the cuts, feeds and drawer pulses, and the code page it was told. Anything it cannot
// read (a command it does not know, a control byte inside a line, a command cut short, text
// never ended by a line feed) is listed in `unknown`, so that a malformed stream fails a test
// instead of decoding into something plausible.
//
// It reads the commands this program sends and the common variants a printer accepts for
// them (ESC a '1' as well as ESC a 1, GS V 1 as well as GS V 66 n), no more.
struct DecodedTicket
{
    brisella::Ticket ticket;
    QStringList commands; // every command in order as "ESC a 1", "GS V 66 0"; each line as "LF"
    QStringList unknown;  // what could not be read, with its offset
    int initialisations = 0;
    int codePage = -1; // n of the last ESC t n; -1 when none was sent
    int fullCuts = 0;
    int partialCuts = 0;
    int feedLines = 0; // the lines fed by ESC d n, in all
    int drawerPulses = 0;
    bool endsInNormalStyle = true; // left, not bold, normal size after the last byte

    int cuts() const { return fullCuts + partialCuts; }
    bool isClean() const { return unknown.isEmpty(); }
    // The lines' texts, without their style.
    QStringList texts() const
    {
        QStringList out;
        for (const brisella::TicketLine &line : ticket.lines)
            out.append(line.text);
        return out;
    }
};

inline DecodedTicket decodeEscPos(QByteArrayView bytes)
{
    using namespace brisella;
    constexpr unsigned char esc = 0x1B;
    constexpr unsigned char gs = 0x1D;
    constexpr unsigned char lineFeed = 0x0A;

    DecodedTicket out;
    TicketLine style;
    QByteArray text;
    qsizetype at = 0;

    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto report = [&](qsizetype offset, const QString &what) {
        out.unknown.append(QStringLiteral("%1 at byte %2").arg(what).arg(offset));
    };
    // The n bytes after the command's first two, or none when the stream ends first.
    const auto arguments = [&](qsizetype start, int n, QList<int> &args) {
        if (start + 2 + n > bytes.size()) {
            report(start, QStringLiteral("command cut short"));
            at = bytes.size();
            return false;
        }
        args.clear();
        for (int i = 0; i < n; ++i)
            args.append(byteAt(start + 2 + i));
        at = start + 2 + n;
        return true;
    };
    const auto decodeText = [&](const QByteArray &raw) {
        if (out.codePage == 19)
            return decodeTicketText(raw, TicketCodePage::Pc858);
        if (out.codePage != 16 && !raw.isEmpty())
            report(at, QStringLiteral("text without a known code page"));
        return decodeTicketText(raw, TicketCodePage::Windows1252);
    };
    const auto command = [&](const QString &name, const QList<int> &args) {
        QString shown = name;
        for (const int a : args)
            shown += u' ' + QString::number(a);
        out.commands.append(shown);
    };
    // A command that acts on the paper (feed, cut) ends nothing: text before it is a line
    // the program forgot to end.
    const auto noPendingText = [&](qsizetype start) {
        if (!text.isEmpty()) {
            report(start, QStringLiteral("text not ended by LF before a paper command"));
            text.clear();
        }
    };

    while (at < bytes.size()) {
        const qsizetype start = at;
        const unsigned char b = byteAt(at);
        QList<int> args;
        if (b == lineFeed) {
            TicketLine line = style;
            line.text = decodeText(text);
            out.ticket.lines.append(line);
            out.commands.append(QStringLiteral("LF"));
            text.clear();
            ++at;
        } else if (b == esc || b == gs) {
            if (at + 1 >= bytes.size()) {
                report(start, QStringLiteral("command cut short"));
                break;
            }
            const char c = static_cast<char>(byteAt(at + 1));
            const QString prefix = (b == esc ? QStringLiteral("ESC ") : QStringLiteral("GS ")) + QLatin1Char(c);
            if (b == esc && c == '@') {
                at += 2;
                command(prefix, {});
                noPendingText(start);
                ++out.initialisations;
                style = TicketLine();
            } else if (b == esc && c == 't') {
                if (!arguments(start, 1, args))
                    break;
                command(prefix, args);
                out.codePage = args.at(0);
            } else if (b == esc && c == 'a') {
                if (!arguments(start, 1, args))
                    break;
                command(prefix, args);
                const int n = args.at(0) >= '0' ? args.at(0) - '0' : args.at(0);
                if (n == 0 || n == 1 || n == 2)
                    style.align = n == 0 ? TicketAlign::Left : (n == 1 ? TicketAlign::Centre : TicketAlign::Right);
                else
                    report(start, QStringLiteral("alignment %1").arg(args.at(0)));
            } else if (b == esc && c == 'E') {
                if (!arguments(start, 1, args))
                    break;
                command(prefix, args);
                style.bold = (args.at(0) & 1) != 0;
            } else if (b == gs && c == '!') {
                if (!arguments(start, 1, args))
                    break;
                command(prefix, args);
                const int width = (args.at(0) >> 4) & 0x07;
                const int height = args.at(0) & 0x07;
                if (width > 1 || height > 1 || (args.at(0) & 0x88) != 0)
                    report(start, QStringLiteral("character size %1").arg(args.at(0)));
                style.doubleWidth = width == 1;
                style.doubleHeight = height == 1;
            } else if (b == esc && c == 'd') {
                if (!arguments(start, 1, args))
                    break;
                command(prefix, args);
                noPendingText(start);
                out.feedLines += args.at(0);
            } else if (b == gs && c == 'V') {
                if (!arguments(start, 1, args))
                    break;
                const int m = args.at(0);
                if (m == 65 || m == 66) {
                    QList<int> feed;
                    if (!arguments(start + 1, 1, feed))
                        break;
                    args.append(feed);
                }
                command(prefix, args);
                noPendingText(start);
                if (m == 0 || m == 48 || m == 65)
                    ++out.fullCuts;
                else if (m == 1 || m == 49 || m == 66)
                    ++out.partialCuts;
                else
                    report(start, QStringLiteral("cut %1").arg(m));
            } else if (b == esc && c == 'p') {
                if (!arguments(start, 3, args))
                    break;
                command(prefix, args);
                ++out.drawerPulses;
            } else {
                report(start, QStringLiteral("unknown command %1 0x%2")
                                  .arg(b == esc ? QStringLiteral("ESC") : QStringLiteral("GS"))
                                  .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')));
                at += 2;
            }
        } else if (b < 0x20) {
            report(start, QStringLiteral("control byte 0x%1 in a line").arg(b, 2, 16, QLatin1Char('0')));
            ++at;
        } else {
            text.append(static_cast<char>(b));
            ++at;
        }
    }
    if (!text.isEmpty())
        report(bytes.size(), QStringLiteral("text not ended by LF"));
    out.endsInNormalStyle =
        style.align == TicketAlign::Left && !style.bold && !style.doubleWidth && !style.doubleHeight;
    return out;
}
