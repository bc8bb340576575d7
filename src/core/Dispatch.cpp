/*
 * Builds the texts sent to the kitchen and the WhatsApp Web address that carries them, and keeps
 * the recipient number in a profile file in the data folder. A whole order goes through
 * buildKitchenOrderMessage. That function drops the bill's lines and, when no note is left,
 * returns the one-line BuildDispatchMessage text. A send of only the changes goes through
 * buildKitchenChangesMessage. BuildWhatsAppSendUrl then joins subject and message, turns every
 * line break into CR LF and percent-encodes both number and text. None of the functions keep
 * state.
 */
#include "core/Dispatch.h"

#include "core/BillLines.h"
#include "core/IniFile.h"
#include "core/Order.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace brisella {

QString BuildDispatchSubject(QStringView table, QStringView date, QStringView time)
{
    return QStringLiteral("Ordinazione tavolo ") + table.toString() + QStringLiteral(" del giorno ") + date.toString()
           + QStringLiteral(" alle ore ") + time.toString();
}

QString BuildDispatchMessage(const OrderLines &orderLines)
{
    QString accumulator;
    // Each step trims the text so far before appending. For dishes "2 A" and "1 B": "" becomes "
    // --- 2 A", then "--- 2 A --- 1 B"; the final trim and prefix give "ELENCO PORTATE: --- 2 A
    // --- 1 B".
    for (const OrderLine &line : orderLines)
        accumulator = trimBlanks(accumulator) + QStringLiteral(" --- ") + line.quantityAndName().toString();
    return QStringLiteral("ELENCO PORTATE: ") + trimBlanks(accumulator);
}

namespace {

// How a dish and a note stand in the kitchen's messages that keep one item a line.
const QString kDishItemPrefix = QStringLiteral("\n--- ");
const QString kNoteItemPrefix = QStringLiteral("\n    > ");

} // namespace

QString kitchenCoversLine(qint64 persons)
{
    return QStringLiteral("COPERTI: %1").arg(persons);
}

QString buildKitchenOrderMessage(const OrderLines &orderLines)
{
    // The bill's lines are no dishes: the kitchen hears the persons at the table first, and
    // never the discount or the service.
    const qint64 covers = coverPersons(orderLines);
    // Zero persons gives no covers line. Otherwise the line ends in a newline, so the dish list
    // starts on the next line.
    const QString coversLine = covers > 0 ? kitchenCoversLine(covers) + u'\n' : QString();
    OrderLines dishes;
    dishes.reserve(orderLines.size());
    bool hasNotes = false;
    for (qsizetype row = 0; row < orderLines.size(); ++row) {
        const OrderLine &line = orderLines[row];
        // A non-empty reserved name marks a bill line such as Coperto; it is skipped together with
        // the notes directly under it.
        if (!reservedLineName(line).isEmpty()) {
            // A note under one of them goes with it.
            while (row + 1 < orderLines.size() && orderLines[row + 1].isKitchenNote())
                ++row;
            continue;
        }
        // Notes under dishes stay in dishes in their place, so the loop below writes each one
        // right under its dish.
        hasNotes = hasNotes || line.isKitchenNote();
        dishes.append(line);
    }
    if (!hasNotes)
        return coversLine + BuildDispatchMessage(dishes);
    QString message = coversLine + QStringLiteral("ELENCO PORTATE:");
    // std::as_const keeps the range-for from detaching the implicitly shared list.
    for (const OrderLine &line : std::as_const(dishes))
        message += line.isKitchenNote() ? kNoteItemPrefix + line.noteText().toString()
                                        : kDishItemPrefix + line.quantityAndName().toString();
    return message;
}

QString buildKitchenChangesMessage(QStringView table, QStringView time, const KitchenChanges &changes)
{
    // The first five characters of the trimmed time, with ':' replaced: "19:42:10" becomes
    // "19.42".
    const QString hoursAndMinutes = Left(trimBlanksView(time), 5).replace(u':', u'.');
    QString message = (changes.additions.isEmpty() ? QStringLiteral("VARIAZIONE") : QStringLiteral("AGGIUNTA"))
                      + QStringLiteral(" alla comanda del tavolo ") + trimBlanks(table) + QStringLiteral(" delle ")
                      + hoursAndMinutes;
    if (changes.coversChanged())
        message += u'\n' + kitchenCoversLine(changes.covers) + QStringLiteral(" (erano %1)").arg(changes.sentCovers);
    for (const KitchenAddition &addition : changes.additions) {
        // For a dish already sent, "NOTA PER: " replaces the dish marker. An addition with an
        // empty dish adds only its notes, under whatever line came before.
        if (!addition.dish.isEmpty())
            message += (addition.dishSent ? QStringLiteral("\nNOTA PER: ") : kDishItemPrefix) + addition.dish;
        for (const QString &note : addition.notes)
            message += kNoteItemPrefix + note;
    }
    for (const KitchenCancellation &cancelled : changes.cancellations) {
        message += QStringLiteral("\nANNULLATO: ");
        // A cancelled note shows its text in quotes and, when its dish is known, that dish after "
        // di ".
        if (!cancelled.isNote)
            message += cancelled.item;
        else
            message += QStringLiteral("nota \"") + cancelled.item + u'"'
                       + (cancelled.noteDish.isEmpty() ? QString() : QStringLiteral(" di ") + cancelled.noteDish);
    }
    return message;
}

QString percentEncode(QStringView text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    // At worst every byte becomes three characters.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        // Only these bytes stay. A space becomes %20, and "è", two UTF-8 bytes C3 A8, becomes
        // %C3%A8.
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-'
                                || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out.append(QLatin1Char(static_cast<char>(b)));
        } else {
            out.append(u'%');
            // High nibble first, then low: the byte 0x2B ('+') gives %2B.
            out.append(QLatin1Char(hex[b >> 4]));
            out.append(QLatin1Char(hex[b & 0x0F]));
        }
    }
    return out;
}

QString withCrLfLineBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            out.append(QStringLiteral("\r\n"));
            // CR LF is one break, not two.
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            out.append(ch);
        }
    }
    return out;
}

QString BuildWhatsAppSendUrl(QStringView number, QStringView subject, QStringView message, const QString &baseUrl)
{
    // Subject and message are joined before the breaks are rewritten, so a break in either part
    // becomes CR LF and then %0D%0A.
    const QString text = withCrLfLineBreaks(subject.toString() + QStringLiteral(" - ") + message.toString());
    // The number is encoded too, so a leading '+' travels as %2B.
    return baseUrl + QStringLiteral("/send?phone=") + percentEncode(number) + QStringLiteral("&text=")
           + percentEncode(text);
}

QString LoadRecipientNumber(const QString &programFolder)
{
    const QString path = QDir(programFolder).filePath(kRecipientSettingsFile.toString());
    return trimBlanks(iniReadString(path, kRecipientSection, kRecipientKey));
}

bool SaveRecipientNumber(const QString &programFolder, QStringView number)
{
    const QString path = QDir(programFolder).filePath(kRecipientSettingsFile.toString());
    // An empty number is stored too, which replaces any number stored before.
    return iniWriteString(path, kRecipientSection, kRecipientKey, trimBlanks(number));
}

QString dispatchHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Completare l'ordinazione del cliente inviando la comanda tramite WhatsApp allo chef o altro "
                       "personale di cucina."),
        QStringLiteral(
            "Indicare il numero di cellulare del capo cuoco o chi per lui, accertarsi che i dati relativi al "
            "numero o nome del tavolo e alle portate ordinate siano corretti e, infine, premere il pulsante "
            "Invia messaggio."),
        QStringLiteral(
            "Il numero di cellulare del capo cuoco si salverà in automatico alla chiusura della finestra e non "
            "sarà necessario reinserirlo quando si dovrà inviare in cucina una nuova comanda tramite WhatsApp."),
        QStringLiteral(
            "Premendo il pulsante Invia messaggio, si aprirà in automatico il portale di WhatsApp Web e il campo "
            "del messaggio da inviare apparirà già compilato con i dati della comanda, cosicché si dovrà "
            "soltanto confermare l'invio del messaggio."),
    };
    // Each pair of paragraphs is joined by CR LF twice, which leaves one empty line between them.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace brisella
