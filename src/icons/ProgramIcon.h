#pragma once

#include <QImage>

// The program's icon for the desktop's icon theme. From 32 pixels up it is the launcher's
// picture of the price lists (pasta and a glass of wine on the warm tile), scaled down from
// one large painting; at 16 and 24 pixels, where that picture melts into a smudge, it is a
// drawing of its own with a few bold shapes of the same things on the same tile.
namespace brisella::icons {

// The largest size the theme asks for: the one painting the larger sizes are scaled from.
inline constexpr int kMasterSize = 256;
// Up to this size the icon is the small drawing.
inline constexpr int kLargestSmallSize = 24;

// The icon at `size` pixels square (1 to kMasterSize), transparent around its tile.
QImage paintProgramIcon(int size);

// The launcher's picture at kMasterSize, which the larger sizes are scaled from.
QImage paintMasterIcon();

} // namespace brisella::icons
