#include "screens/widgets/PickList.h"

namespace brisella {

PickList::PickList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QModelIndex PickList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!currentIndex().isValid() && count() > 0) {
        if (action == MoveEnd)
            return indexFromItem(item(count() - 1));
        if (action == MovePageDown) {
            // From the top row in view, as if the cursor stood there: the view's own step.
            QModelIndex top = indexAt(QPoint(1, 1));
            if (!top.isValid())
                top = indexFromItem(item(0));
            selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
        }
    }
    return QListWidget::moveCursor(action, modifiers);
}

} // namespace brisella
