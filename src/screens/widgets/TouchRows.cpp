/*
 * Lifts item rows and buttons to a finger-sized minimum: a delegate set on a view raises each
 * row's size hint to the display's touch row height, and the dialog helper gives that delegate and
 * a touch target to everything beneath a dialog.
 */
#include "screens/widgets/TouchRows.h"

#include "look/Scale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace brisella {

namespace {

class TouchRowDelegate : public QStyledItemDelegate
{
public:
    TouchRowDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only ever raises the height: a row whose words need more than the touch row keeps its
        // own taller height.
        size.setHeight(qMax(size.height(), look::touchRow(m_view)));
        return size;
    }

private:
    QAbstractItemView *m_view;
};

} // namespace

void makeRowsTouchFriendly(QAbstractItemView *view)
{
    view->setItemDelegate(new TouchRowDelegate(view));
}

void makeDialogTouchFriendly(QWidget *dialog)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        look::setTouchTarget(button);
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
        makeRowsTouchFriendly(view);
}

} // namespace brisella
