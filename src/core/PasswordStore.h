#pragma once

#include "core/AppSettings.h"

#include <QString>
#include <QStringView>

#include <optional>

// The installation's one password, kept in "unins000.dll" (a plain profile file
// despite its name), section "Accesso", key "Valore", as the hex text of a
// reversible byte scramble. The scramble only keeps the password from being read
// at a glance; anyone with the file and this code can recover it.
namespace brisella {

inline constexpr QStringView kPasswordFile = QStringView(u"unins000.dll");
inline constexpr QStringView kPasswordSection = QStringView(u"Accesso");
inline constexpr QStringView kPasswordKey = QStringView(u"Valore");
// The store works on one byte per character and counts positions in one byte.
inline constexpr qsizetype kMaxPasswordLength = 255;

// Two upper-case hex digits per character, each the character's code (0-255)
// scrambled with a running key fed by the scrambled bytes.
QString EncryptToHex(QStringView plain, const ScramblerKey &key = {});

// The inverse; digits of either case, a last unpaired digit ignored. Nothing
// when a pair is not hexadecimal.
std::optional<QString> DecryptFromHex(QStringView hex, const ScramblerKey &key = {});

// Letters a-z to A-Z (nothing else changes), then trimmed.
QString NormalisePassword(QStringView typed);

// True when the normalised password can be stored faithfully: at most 255
// characters, none above code 255.
bool isStorablePassword(QStringView typed);

// The stored password, unscrambled and trimmed; empty when the file, section or
// key is missing; nothing when the value cannot be unscrambled or the file is there
// but cannot be read.
std::optional<QString> ReadStoredPassword(const QString &programFolder, const ScramblerKey &key = {});

enum class WritePasswordResult { Written, NotStorable, WriteFailed };

// Normalises, scrambles and stores the new password, keeping the rest of the file.
WritePasswordResult WriteStoredPassword(const QString &programFolder, QStringView typed, const ScramblerKey &key = {});

enum class PasswordCheck { Match, NoMatch, ReadError };

// The typed text matches when its normalised form equals the stored password. A
// typed text that is blank never matches, so a missing password lets nobody in.
PasswordCheck checkPassword(const QString &programFolder, QStringView typed, const ScramblerKey &key = {});

} // namespace brisella
