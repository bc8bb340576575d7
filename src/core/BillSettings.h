#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// What the owner sets for the customer's bill: the heading and closing lines of the printed
// bill, the cover charge per person, the service charge and the unit the shares of a split
// are rounded to. They live in a profile file of their own, which no older till knows and so
// never rewrites; only this program's profile code reads and writes it.
//
//     [Conto]
//     Intestazione1=Trattoria da Mario
//     Intestazione2=Via Roma 1, Bologna
//     Intestazione3=
//     Intestazione4=P. IVA 01234567890
//     Coperto=2,00
//     Servizio=10
//     Chiusura=Grazie e arrivederci
//     Arrotondamento=0,01
namespace brisella {

inline constexpr QStringView kBillSettingsFile = QStringView(u"Impostazioni_Conto.ini");
inline constexpr QStringView kBillSettingsSection = QStringView(u"Conto");
// The heading keys are this with the line's number, 1 to kMaxBillHeadingLines.
inline constexpr QStringView kBillHeadingKeyPrefix = QStringView(u"Intestazione");
inline constexpr QStringView kBillCoverChargeKey = QStringView(u"Coperto");
inline constexpr QStringView kBillServicePercentKey = QStringView(u"Servizio");
inline constexpr QStringView kBillClosingLineKey = QStringView(u"Chiusura");
inline constexpr QStringView kBillRoundingUnitKey = QStringView(u"Arrotondamento");

inline constexpr qsizetype kMaxBillHeadingLines = 4;
// A heading or closing line fits one line of the printed bill in its large type.
inline constexpr qsizetype kMaxBillTextLength = 60;
// Far above any real cover charge; 99 persons of it still make a line amount well within the rule.
inline constexpr qint64 kMaxCoverChargeEuro = 9'999;
inline constexpr qint64 kMaxServicePercent = 100;
// The units the shares of a split may be rounded to, in cents: 0,01, 0,10, 0,50 and 1,00.
inline constexpr std::array<qint64, 4> kBillRoundingUnitsCents = {1, 10, 50, 100};

struct BillSettings
{
    QStringList headingLines; // at most 4, in order; a blank one between two others is kept
    Money coverCharge;        // per person, zero = none
    Money servicePercent;     // zero = none; e.g. 10 or 12,5
    QString closingLine;
    qint64 roundingUnitCents = 1; // 1, 10, 50 or 100

    bool operator==(const BillSettings &) const = default;
};

// The settings of the program folder. A missing file, or a key missing from it, gives the
// default: no heading, no cover charge, no service, shares to the cent.
//
// Nothing when the file is there but cannot be read, or a value in it is damaged (a cover
// charge that is no amount, a percent beyond 100, a rounding unit not offered...): error then
// says which, in Italian, so a bill is never made with a charge that silently became none.
// partial, when given, receives what could be read with the default in place of each damaged
// value, for the settings screen that lets the owner put them right.
std::optional<BillSettings> readBillSettings(const QString &programFolder, QString &error,
                                             BillSettings *partial = nullptr);

// Writes every value into the file in one atomic replacement (Windows-1252 for a new file,
// CR LF), keeping any other line the file holds. False, with error telling why in Italian, when
// a value is out of its rule (billSettingsProblem) or the file cannot be read or written; the
// previous file is then left whole.
bool writeBillSettings(const QString &programFolder, const BillSettings &settings, QString &error);

// Why the settings cannot be stored ("Attenzione: …"), or an empty text when they can.
QString billSettingsProblem(const BillSettings &settings);

// The readers of each value, shared by the file's reader and the settings screen so both hold
// the same rule. Money text with the decimal comma (a blank text is 0):
// the cover charge: 0 to kMaxCoverChargeEuro, in whole cents;
std::optional<Money> readCoverCharge(QStringView text);
// the service charge: 0 to 100 percent, at most two decimals ("10", "12,5");
std::optional<Money> readServicePercent(QStringView text);
// the rounding unit: one of kBillRoundingUnitsCents ("0,10", "0,1" and "0,10 " are the same).
std::optional<qint64> readRoundingUnitCents(QStringView text);
// Why a heading or closing line cannot be stored (line names it, "la riga 2
// dell'intestazione"), or an empty text.
QString billTextProblem(QStringView text, QStringView line);

// A percent as it is written and shown: no decimals it does not need ("10", "12,5", "0").
QString percentText(const Money &percent);
// A rounding unit as money text ("0,01", "0,50", "1,00").
QString roundingUnitText(qint64 cents);

} // namespace brisella
