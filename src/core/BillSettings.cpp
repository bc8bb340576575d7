/*
 * Reads, checks and writes the bill settings kept in an INI file in the program folder. Reading
 * asks for each key through a helper that tells a missing key from a blank one. It passes each
 * value to the same readers the settings screen uses, and collects every fault before failing, so
 * the message names them all. Writing first checks the settings with billSettingsProblem, then
 * merges every value into the existing content and reads each one back from that content before
 * replacing the file. Amounts are held as Money in ten-thousandths and must be whole cents.
 */
#include "core/BillSettings.h"

#include "core/IniFile.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QDir>

#include <algorithm>

namespace brisella {

namespace {

// One cent is 100 ten-thousandths, so an amount is whole cents when its units divide by this.
constexpr qint64 kTenThousandthsPerCent = 100;

// Keys are numbered from 1: index 0 gives "Intestazione1".
QString headingKey(qsizetype index)
{
    return kBillHeadingKeyPrefix.toString() + QString::number(index + 1);
}

QString headingLineName(qsizetype index)
{
    return QStringLiteral("la riga %1 dell'intestazione").arg(index + 1);
}

QString closingLineName()
{
    return QStringLiteral("la riga di chiusura");
}

// Refused characters are those outside Windows-1252, every control below the space (tab included),
// and DEL together with the C1 range.
bool refusedInBillText(char32_t c)
{
    // The C1 controls count as Windows-1252 (its five unused bytes decode to them), yet no
    // one types them and they print as nothing.
    return !isWindows1252Character(c) || c < 32 || (c >= 0x7F && c <= 0x9F);
}

// What is wrong with a heading or closing line, without the "Attenzione: " of a message.
QString billTextFault(QStringView text, QStringView line)
{
    // Refused characters are reported before the length, so a line with both faults names only its
    // characters. The length counts the characters of the trimmed text, so surrounding blanks
    // never count against the limit.
    const QString refused = offendingCharacters(text, refusedInBillText);
    if (!refused.isEmpty()) {
        return line.toString()
               + (characterCount(refused) == 1 ? QStringLiteral(" non può contenere il carattere ")
                                               : QStringLiteral(" non può contenere i caratteri "))
               + describeCharacters(refused);
    }
    if (characterCount(trimBlanksView(text)) > kMaxBillTextLength)
        return QStringLiteral("%1 può contenere al massimo %2 caratteri").arg(line).arg(kMaxBillTextLength);
    return {};
}

QString coverChargeFault(QStringView text)
{
    // With the limit 9999 the message reads "da 0,00 a 9999,99 euro", the same bound that
    // kMaxCoverTenThousandths holds.
    return QStringLiteral("il coperto \"%1\" non è un importo da 0,00 a %2,99 euro")
        .arg(trimBlanks(text))
        .arg(kMaxCoverChargeEuro);
}

QString servicePercentFault(QStringView text)
{
    return QStringLiteral("il servizio \"%1\" non è una percentuale da 0 a %2 con al massimo due decimali")
        .arg(trimBlanks(text))
        .arg(kMaxServicePercent);
}

QString roundingUnitFault(QStringView text)
{
    return QStringLiteral("l'arrotondamento \"%1\" non è uno di 0,01, 0,10, 0,50 e 1,00").arg(trimBlanks(text));
}

// The amount in ten-thousandths when the text is money of at most two decimals, not negative.
std::optional<qint64> nonNegativeCents(QStringView text)
{
    // A blank text is taken as zero rather than refused, so an empty cover charge or service means
    // none.
    if (trimBlanksView(text).isEmpty())
        return 0;
    const std::optional<Money> money = Money::fromText(text);
    if (!money || money->isNegative())
        return std::nullopt;
    const std::optional<qint64> units = money->tenThousandths();
    // A remainder below one cent means more than two decimals. "2,005" is 20050 units and 20050 %
    // 100 = 50, so it is refused; "2,50" gives 25000 and passes. The result stays in
    // ten-thousandths, not cents.
    if (!units || *units % kTenThousandthsPerCent != 0)
        return std::nullopt;
    return *units;
}

// One value to store. value is what goes into the file; read is what reading that key back must
// give, and writeBillSettings compares the two after merging.
struct StoredValue
{
    QString key;
    QString value; // as written in the file
    QString read;  // as the file's reader gives it back
};

StoredValue storedText(const QString &key, QStringView text)
{
    // One pair of enclosing quotes is dropped on reading, so a text that is itself enclosed
    // in quotes is given one more pair to keep its own.
    const QString trimmed = trimBlanks(text);
    // Only a text of at least two characters whose first and last are the same quote gets the
    // extra pair. A heading typed as "Da Mario" with its quotes is written as ""Da Mario"" and
    // reads back with its own pair. Mixed quotes are written as they are.
    if (trimmed.size() >= 2 && (trimmed.front() == u'"' || trimmed.front() == u'\'')
        && trimmed.back() == trimmed.front())
        return {key, u'"' + trimmed + u'"', trimmed};
    return {key, trimmed, trimmed};
}

QList<StoredValue> storedValues(const BillSettings &settings)
{
    QList<StoredValue> values;
    // All four heading keys are written, a missing line as an empty text, so a shorter heading
    // also blanks the keys of the lines that were removed.
    for (qsizetype i = 0; i < kMaxBillHeadingLines; ++i)
        values.append(storedText(headingKey(i), settings.headingLines.value(i)));
    const QString cover = settings.coverCharge.text();
    values.append({kBillCoverChargeKey.toString(), cover, cover});
    const QString percent = percentText(settings.servicePercent);
    values.append({kBillServicePercentKey.toString(), percent, percent});
    values.append(storedText(kBillClosingLineKey.toString(), settings.closingLine));
    const QString unit = roundingUnitText(settings.roundingUnitCents);
    values.append({kBillRoundingUnitKey.toString(), unit, unit});
    return values;
}

// The amount is a whole number of cents from 0 to the limit, in ten-thousandths.
bool isCentsWithin(const Money &amount, qint64 maxTenThousandths)
{
    const std::optional<qint64> units = amount.tenThousandths();
    return units && *units >= 0 && *units % kTenThousandthsPerCent == 0 && *units <= maxTenThousandths;
}

// The limit is kMaxCoverChargeEuro euro and 99 cents: one euro more, less one cent of 100 units,
// which makes 9999,99 euro.
constexpr qint64 kMaxCoverTenThousandths = (kMaxCoverChargeEuro + 1) * Money::kTenThousandthsPerEuro - 100;
// A percent is held as Money, so 100 percent is held as 100 euro's worth of units.
constexpr qint64 kMaxPercentTenThousandths = kMaxServicePercent * Money::kTenThousandthsPerEuro;

QString billSettingsPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(kBillSettingsFile.toString());
}

} // namespace

std::optional<Money> readCoverCharge(QStringView text)
{
    // nonNegativeCents already refuses negatives and more than two decimals, so only the upper
    // limit is checked here.
    const std::optional<qint64> units = nonNegativeCents(text);
    if (!units || *units > kMaxCoverTenThousandths)
        return std::nullopt;
    return Money::fromTenThousandths(*units);
}

std::optional<Money> readServicePercent(QStringView text)
{
    const std::optional<qint64> units = nonNegativeCents(text);
    if (!units || *units > kMaxPercentTenThousandths)
        return std::nullopt;
    return Money::fromTenThousandths(*units);
}

std::optional<qint64> readRoundingUnitCents(QStringView text)
{
    // Unlike the cover and the service, a blank rounding unit is refused here rather than taken as
    // zero.
    if (trimBlanksView(text).isEmpty())
        return std::nullopt;
    const std::optional<qint64> units = nonNegativeCents(text);
    if (!units)
        return std::nullopt;
    // Units become cents and must be an offered unit. "0,1" gives 1000 units, which is 10 cents
    // and offered; "0,05" gives 5 cents and is refused.
    const qint64 cents = *units / kTenThousandthsPerCent;
    if (std::find(kBillRoundingUnitsCents.begin(), kBillRoundingUnitsCents.end(), cents)
        == kBillRoundingUnitsCents.end())
        return std::nullopt;
    return cents;
}

QString billTextProblem(QStringView text, QStringView line)
{
    const QString fault = billTextFault(text, line);
    return fault.isEmpty() ? QString() : QStringLiteral("Attenzione: ") + fault + u'.';
}

QString percentText(const Money &percent)
{
    QString text = percent.text();
    // Money text has two to four decimals; a percent shows only those it needs.
    while (text.endsWith(u'0') && text.contains(u','))
        text.chop(1);
    // The comma check keeps the loop inside the decimals, so zeros of the whole number are never
    // removed. "10,00" becomes "10," and then "10"; "12,50" becomes "12,5".
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

QString roundingUnitText(qint64 cents)
{
    // 50 cents gives 5000 units and the text "0,50".
    return Money::fromTenThousandths(cents * kTenThousandthsPerCent).text();
}

QString billSettingsProblem(const BillSettings &settings)
{
    // The checks return at the first problem found: heading count, each heading line, cover,
    // service, closing line, then rounding unit.
    if (settings.headingLines.size() > kMaxBillHeadingLines)
        return QStringLiteral("Attenzione: l'intestazione del conto può avere al massimo %1 righe.")
            .arg(kMaxBillHeadingLines);
    for (qsizetype i = 0; i < settings.headingLines.size(); ++i) {
        const QString problem = billTextProblem(settings.headingLines[i], headingLineName(i));
        if (!problem.isEmpty())
            return problem;
    }
    // The cover and the service are checked on the held Money with the same bounds the text
    // readers apply. The message shows the value back as text, and the percent without needless
    // decimals.
    if (!isCentsWithin(settings.coverCharge, kMaxCoverTenThousandths))
        return QStringLiteral("Attenzione: ") + coverChargeFault(settings.coverCharge.text()) + u'.';
    if (!isCentsWithin(settings.servicePercent, kMaxPercentTenThousandths))
        return QStringLiteral("Attenzione: ") + servicePercentFault(percentText(settings.servicePercent)) + u'.';
    const QString closing = billTextProblem(settings.closingLine, closingLineName());
    if (!closing.isEmpty())
        return closing;
    if (std::find(kBillRoundingUnitsCents.begin(), kBillRoundingUnitsCents.end(), settings.roundingUnitCents)
        == kBillRoundingUnitsCents.end())
        return QStringLiteral("Attenzione: ") + roundingUnitFault(roundingUnitText(settings.roundingUnitCents)) + u'.';
    return {};
}

std::optional<BillSettings> readBillSettings(const QString &programFolder, QString &error, BillSettings *partial)
{
    // error is cleared first, so a successful read leaves it empty.
    error.clear();
    BillSettings settings;
    const QString fileName = kBillSettingsFile.toString();
    const FileReadResult file = readDataFile(billSettingsPath(programFolder));
    // Only a file too big or unreadable stops the read at once; partial then holds the defaults.
    if (file.status == FileReadStatus::TooBig || file.status == FileReadStatus::Unreadable) {
        error = file.status == FileReadStatus::TooBig
                    ? fileTooBigMessage(fileName)
                    : QStringLiteral("Attenzione: il file %1 non si può leggere: le impostazioni del conto non "
                                     "sono disponibili.")
                          .arg(fileName);
        if (partial)
            *partial = settings;
        return std::nullopt;
    }

    QStringList faults;
    const auto value = [&file](QStringView key) -> std::optional<QString> {
        // A key that is not there gives back whichever default it is asked with: told apart
        // so from one written blank.
        const QString text = iniReadFromContent(file.bytes, kBillSettingsSection, key, QStringLiteral("0"));
        // A key written as 0 reads 0 on both asks and is kept. Only an absent key reads back each
        // default it is asked with, 0 and then 1.
        if (text == u"0" && iniReadFromContent(file.bytes, kBillSettingsSection, key, QStringLiteral("1")) == u"1")
            return std::nullopt;
        return text;
    };

    // Every heading key is read. A faulty line is kept as a blank in its place so later lines keep
    // their positions, and trailing blanks are then dropped. A file setting only Intestazione1 and
    // Intestazione3 gives three lines with an empty second.
    for (qsizetype i = 0; i < kMaxBillHeadingLines; ++i) {
        const QString line = value(headingKey(i)).value_or(QString());
        const QString fault = billTextFault(line, headingLineName(i));
        if (fault.isEmpty())
            settings.headingLines.append(trimBlanks(line));
        else {
            faults.append(fault);
            settings.headingLines.append(QString());
        }
    }
    while (!settings.headingLines.isEmpty() && settings.headingLines.back().isEmpty())
        settings.headingLines.removeLast();

    // A missing key keeps the default. A blank written value reads as zero through
    // nonNegativeCents, and a damaged one adds a fault and keeps the default.
    if (const std::optional<QString> text = value(kBillCoverChargeKey)) {
        if (const std::optional<Money> cover = readCoverCharge(*text))
            settings.coverCharge = *cover;
        else
            faults.append(coverChargeFault(*text));
    }
    if (const std::optional<QString> text = value(kBillServicePercentKey)) {
        if (const std::optional<Money> percent = readServicePercent(*text))
            settings.servicePercent = *percent;
        else
            faults.append(servicePercentFault(*text));
    }
    if (const std::optional<QString> text = value(kBillClosingLineKey)) {
        const QString fault = billTextFault(*text, closingLineName());
        if (fault.isEmpty())
            settings.closingLine = trimBlanks(*text);
        else
            faults.append(fault);
    }
    // A blank rounding unit counts as missing and keeps the default of 1 cent, since
    // readRoundingUnitCents would refuse it.
    if (const std::optional<QString> text = value(kBillRoundingUnitKey); text && !trimBlanks(*text).isEmpty()) {
        if (const std::optional<qint64> unit = readRoundingUnitCents(*text))
            settings.roundingUnitCents = *unit;
        else
            faults.append(roundingUnitFault(*text));
    }

    // partial is filled before the faults are judged, so it keeps every good value beside the
    // defaults left in place of damaged ones.
    if (partial)
        *partial = settings;
    if (!faults.isEmpty()) {
        // The faults are joined with "; " into one message that names each damaged value.
        error = QStringLiteral("Attenzione: il file %1 contiene valori non validi: %2. Correggerli in "
                               "\"Impostazioni del conto\".")
                    .arg(fileName, faults.join(QStringLiteral("; ")));
        return std::nullopt;
    }
    return settings;
}

bool writeBillSettings(const QString &programFolder, const BillSettings &settings, QString &error)
{
    // The settings are checked before the file is touched, so an out-of-rule value is never
    // written.
    error = billSettingsProblem(settings);
    if (!error.isEmpty())
        return false;
    const QString path = billSettingsPath(programFolder);
    const QString fileName = kBillSettingsFile.toString();
    // An existing file that cannot be read whole is not replaced: its other lines would be lost.
    const FileReadResult existing = readDataFile(path);
    if (existing.status != FileReadStatus::Read && existing.status != FileReadStatus::Missing) {
        error = QStringLiteral("Attenzione: il file %1 non si può leggere: le impostazioni del conto non sono "
                               "state salvate.")
                    .arg(fileName);
        return false;
    }
    QByteArray content = existing.bytes;
    const QList<StoredValue> values = storedValues(settings);
    // Each value is merged into the content read from the file, one key after another.
    for (const StoredValue &stored : values)
        content = iniContentWith(content, kBillSettingsSection, stored.key, stored.value);
    // Every value must read back as written: a file kept in an encoding that lost a
    // character would otherwise change a setting unseen.
    for (const StoredValue &stored : values) {
        // The comparison is against read, not value, so a quoted text passes when it comes back
        // with one pair of quotes dropped.
        if (iniReadFromContent(content, kBillSettingsSection, stored.key) != stored.read) {
            error = QStringLiteral("Attenzione: il file %1 non può contenere il valore di %2: le impostazioni "
                                   "del conto non sono state salvate.")
                        .arg(fileName, stored.key);
            return false;
        }
    }
    // The file is written only after every value has read back as expected.
    const FileWriteResult written = writeDataFile(path, content);
    if (!written.written()) {
        error = QStringLiteral("Attenzione: il file %1 non si può scrivere (%2): le impostazioni del conto non "
                               "sono state salvate.")
                    .arg(fileName, written.reason);
        return false;
    }
    return true;
}

} // namespace brisella
