#pragma once

#include <QString>

// The design sizes and words the takings screen's panels and its updates share.
namespace brisella::takings {

// The moment a reading takes before the screen stops showing the previous period: a day is
// read quicker than that, so choosing Oggi or Ieri never flashes an empty screen.
inline constexpr int kStaleAfterMs = 150;

// Design sizes: the period choices and the tabs over the tables, the warnings' strip.
inline constexpr qreal kChoiceHeight = 40;
inline constexpr int kChoicePixels = 15;
inline constexpr qreal kNoticeHeight = 36;
inline constexpr int kNoticePixels = 14;
inline constexpr int kTitlePixels = 17;
inline constexpr int kCommandGap = 4;

inline const QString kWarningEmoji = QStringLiteral("\u26A0\uFE0F");
inline const QString kReadingText = QStringLiteral("Lettura delle comande in corso...");
inline const QString kPickTableText = QStringLiteral("Fare clic su un tavolo per elencarne le comande.");
inline const QString kProblemsHeading =
    QStringLiteral("Comande e righe non lette: fare doppio clic su una riga per aprire la comanda.");

} // namespace brisella::takings
