#pragma once

#include <QWidget>

namespace brisella {

// The yellow frame drawn around an edit field while it has the focus. It sits behind the
// field, a few pixels larger on every side, starts hidden, and follows the field's focus by
// itself (as an event filter it goes away cleanly with either widget).
class HighlightFrame : public QWidget
{
    Q_OBJECT
public:
    HighlightFrame(const QString &objectName, QWidget *field, int margin = 5);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace brisella
