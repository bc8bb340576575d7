#pragma once

#include <QListWidget>

namespace brisella {

// A list the user picks one entry from. Until something is picked the view has no current
// row, and Qt would then send every movement key to the first row: here End goes to the
// last row and PageDown one page down from the top row in view, as they do once a row is
// picked. The other keys start at the first row as usual.
class PickList : public QListWidget
{
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace brisella
