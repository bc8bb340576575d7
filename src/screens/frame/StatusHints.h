#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QString>

class QLabel;
class QWidget;

namespace brisella {

// The status line of a work screen: while the pointer is over a registered control the
// label shows that control's hint (an empty hint clears it). Over the status bar and over
// edit fields the label keeps its last text. The screen's own first text stands until the
// pointer first moves over the window; a window appearing under a still pointer changes
// nothing, and showing the screen again does not bring the first text back.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    // `status` is the label that shows the hints, `statusBar` the strip it stands on.
    StatusHints(QWidget *screen, QLabel *status, QWidget *statusBar);

    // The hint shown while the pointer is over `control`. Register the screen itself and
    // its panels with an empty hint, so that leaving a command for them clears the line.
    void add(QWidget *control, const QString &hint);

    // News of the screen's own (an order saved). It stands until the pointer moves over the
    // window: a message box closing over the screen makes the control under the pointer
    // hear it enter again, which must not wipe the news before it is read.
    void tell(const QString &news);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHintAt(QPointF globalPosition);
    void watchWindowForMoves();

    QWidget *m_screen;
    QLabel *m_status;
    QWidget *m_statusBar;
    QHash<const QObject *, QString> m_hints;
    bool m_pointerMoved = false;
    bool m_newsHeld = false;
};

} // namespace brisella
