#pragma once

// Tickets as a roll printer receives them, made by hand so that the transports' tests and
// benchmark do not depend on the ticket's own layout: ESC/POS commands, Windows-1252 text
// (the euro sign as 0x80, accented letters above 0x7F), a double-size heading, a feed and a
// partial cut.

#include <QByteArray>

// A kitchen ticket of that many order lines at 42 columns, every fifth with a note under it.
inline QByteArray sampleKitchenTicket(int lines)
{
    static const char *const dishes[] = {"Spaghetti allo scoglio", "Pizza margherita", "Tagliata di manzo",
                                         "Tiramis\xF9 della casa", "Caff\xE8",         "Fritto misto"};
    QByteArray ticket = QByteArray::fromHex("1b40"
                                            "1b7410"); // initialise, code page Windows-1252
    ticket += QByteArray::fromHex("1b6101"
                                  "1d2111"); // centred, double height and width
    ticket += "CUCINA\nTavolo 12\n";
    ticket += QByteArray::fromHex("1d2100"
                                  "1b6100"); // normal size, left
    ticket += "20:05                         Invio n. 2\n";
    ticket += QByteArray(42, '-') + '\n';
    for (int i = 0; i < lines; ++i) {
        QByteArray line = QByteArray::number(i % 4 + 1) + "  " + dishes[i % 6];
        line = line.leftJustified(34, ' ') + QByteArray("\x80 12,50").rightJustified(8, ' ');
        ticket += line + '\n';
        if (i % 5 == 4)
            ticket += "   - senza aglio, ben cotta\n";
    }
    ticket += QByteArray(42, '-') + '\n';
    ticket += "Cassa 1\n";
    ticket += QByteArray::fromHex("1b6404"
                                  "1d564200"); // feed, partial cut
    return ticket;
}

// Every byte value from 0 to 255, over and over up to that size: a transport that changes a
// single byte (a line end, a control character, a NUL) shows it.
inline QByteArray everyByteValue(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}
