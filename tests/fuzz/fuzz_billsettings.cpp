// The bill's settings file: whatever it holds, reading it either gives settings or says why
// not, never both; what could be read is always storable; stored over the same file it reads
// back exactly, and storing it again changes no byte.
#include "FuzzInput.h"

#include "core/BillSettings.h"

using namespace brisella;
using brisella::fuzz::check;

namespace {

QString describe(const BillSettings &settings)
{
    return fuzz::shown(settings.headingLines) + u' ' + settings.coverCharge.text() + u' '
           + percentText(settings.servicePercent) + u' ' + fuzz::shown(settings.closingLine) + u' '
           + QString::number(settings.roundingUnitCents);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    QString error;
    BillSettings readable;
    const std::optional<BillSettings> settings = readBillSettingsContent(content, error, &readable);
    check(settings.has_value() == error.isEmpty(), "settings, or the reason there are none", error);
    if (settings)
        check(*settings == readable, "what was read is what the settings screen shows", describe(readable));
    check(billSettingsProblem(readable).isEmpty(), "what could be read can be stored",
          billSettingsProblem(readable) + u' ' + describe(readable));

    const std::optional<QByteArray> written = billSettingsContentWith(content, readable, error);
    check(written.has_value(), "what could be read can be written over the same file", error);
    const std::optional<BillSettings> back = readBillSettingsContent(*written, error);
    check(back.has_value(), "a file just written reads whole", error);
    check(*back == readable, "the settings read back as written",
          describe(readable) + QStringLiteral(" read as ") + describe(*back));
    const std::optional<QByteArray> again = billSettingsContentWith(*written, readable, error);
    check(again && *again == *written, "writing the same settings again changes no byte");
    return 0;
}
