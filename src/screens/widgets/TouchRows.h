#pragma once

class QAbstractItemView;

namespace brisella {

// Rows a finger can hit: every row of the view at least the touch row height of the display
// (and as tall as its words need), whatever the font.
void makeRowsTouchFriendly(QAbstractItemView *view);

} // namespace brisella
