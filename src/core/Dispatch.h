#pragma once

#include "core/AppSettings.h"
#include "core/KitchenSend.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The kitchen dispatch texts built from an order, the WhatsApp Web send address,
// and the stored recipient number.
namespace brisella {

inline constexpr QStringView kRecipientSettingsFile = QStringView(u"Comande_Ristorante.ini");
inline constexpr QStringView kRecipientSection = QStringView(u"Destinatario Comande");
inline constexpr QStringView kRecipientKey = QStringView(u"Numero Cellulare");

// "Ordinazione tavolo <table> del giorno <date> alle ore <time>".
QString BuildDispatchSubject(QStringView table, QStringView date, QStringView time);

// "ELENCO PORTATE: --- <quantity and name> --- ..." on one line; amounts never enter it.
QString BuildDispatchMessage(const OrderLines &orderLines);

// "COPERTI: 4": the persons at the table, as the kitchen is told them.
QString kitchenCoversLine(qint64 persons);

// The message of a whole order for the kitchen. An order without notes gets exactly the
// BuildDispatchMessage text; with notes, each dish stands on a line of its own ("--- " and
// its quantity and name) with its notes under it ("    > " and the text), so that the cook
// reads every note under its dish:
//     ELENCO PORTATE:
//     --- 2   Bruschetta al pomodoro
//         > senza cipolla
//     --- 1   Tagliata di manzo
// The bill's lines (BillLines.h) are left out; an order with a Coperto line starts with the
// persons on a line of their own ("COPERTI: 4").
QString buildKitchenOrderMessage(const OrderLines &orderLines);

// The message of a send of only the changes, one item a line: first "AGGIUNTA alla comanda
// del tavolo <table> delle <hh.mm>" (or "VARIAZIONE …" when nothing was added, only
// cancelled or the persons changed), then the persons when they changed ("COPERTI: 5
// (erano 4)"), then each new dish ("--- " quantity and name) with its new notes under it, the
// new notes of a dish already sent under "NOTA PER: " and that dish, and each sent line deleted
// as "ANNULLATO: " and its quantity and name (a note: ANNULLATO: nota "<text>" di <dish>).
// table and time are the order's, the time as hh:mm:ss.
QString buildKitchenChangesMessage(QStringView table, QStringView time, const KitchenChanges &changes);

// <base>/send?phone=<number>&text=<subject - message>, both percent-encoded as UTF-8
// with only the unreserved characters kept and upper-case hex digits; the text's line
// breaks go as CR LF (withCrLfLineBreaks).
QString BuildWhatsAppSendUrl(QStringView number, QStringView subject, QStringView message,
                             const QString &baseUrl = AppSettings().whatsAppBaseUrl);

// Every byte of the UTF-8 form but A-Z a-z 0-9 - . _ ~ becomes %XX.
QString percentEncode(QStringView text);

// The text with every line break (LF, CR or CR LF) written as CR LF, the one form the send
// address carries, so a text pasted from any system shows the same lines on the phone.
QString withCrLfLineBreaks(QStringView text);

// The stored number, trimmed; empty when the file, section or key is missing or unreadable.
QString LoadRecipientNumber(const QString &programFolder);
// Stores the trimmed number (an empty one too). False when it could not be stored;
// callers ignore that, the number is then simply not kept.
bool SaveRecipientNumber(const QString &programFolder, QStringView number);

// The dispatch screen's help, shown in a message box: four paragraphs with one empty
// line (CR LF CR LF) between them.
QString dispatchHelpText();

} // namespace brisella
