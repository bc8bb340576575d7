#pragma once

#include <QString>

#include <cstdint>

namespace brisella {

// The three constants of the password scrambler. Every installation that shares
// password files must use the same ones; the defaults are those of the
// installations' first password file.
struct ScramblerKey
{
    std::uint16_t startKey = 981;
    std::uint16_t keyMultiplier = 12674;
    std::uint16_t keyAddend = 35891;
};

// Values the installation may set and the program otherwise takes from here.
struct AppSettings
{
    // Scheme and host of the WhatsApp Web send address.
    QString whatsAppBaseUrl = QStringLiteral("https://web.whatsapp.com");
    // The maker's web site (launcher strip, credits) and the address for information requests.
    QString webSiteAddress = QStringLiteral("https://www.brisella.it");
    QString contactEmailAddress = QStringLiteral("info@brisella.it");
    ScramblerKey scramblerKey;
};

} // namespace brisella
