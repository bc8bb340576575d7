#pragma once

class QAbstractItemView;
class QWidget;

namespace brisella {

// Rows a finger can hit: every row of the view at least the touch row height of the display
// (and as tall as its words need), whatever the font.
void makeRowsTouchFriendly(QAbstractItemView *view);

// For a dialog the program does not lay out itself (Qt's message box, its folder chooser):
// every button in it a touch target and every list's rows tall enough for a finger.
void makeDialogTouchFriendly(QWidget *dialog);

} // namespace brisella
