#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QItemSelectionModel>
#include <QListView>
#include <QRect>
#include <QString>

// The order screen's list of lines as a test drives it: its rows read from the model the list
// shows, a row made current as a cashier's click does.
class OrderList
{
public:
    explicit OrderList(QListView *view) : m_view(view) {}

    QListView *view() const { return m_view; }
    QWidget *viewport() const { return m_view->viewport(); }
    int count() const { return m_view->model()->rowCount(); }
    QString text(int row) const { return index(row).data(Qt::DisplayRole).toString(); }
    QColor foreground(int row) const { return index(row).data(Qt::ForegroundRole).value<QBrush>().color(); }
    QRect rowRect(int row) const { return m_view->visualRect(index(row)); }
    // As a single-selection list makes a row current: the row alone selected; -1 selects none.
    void setCurrentRow(int row) const
    {
        m_view->selectionModel()->setCurrentIndex(index(row), QItemSelectionModel::ClearAndSelect);
    }
    void setFocus() const { m_view->setFocus(); }

private:
    QModelIndex index(int row) const { return m_view->model()->index(row, 0); }

    QListView *m_view;
};
