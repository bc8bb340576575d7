#pragma once

#include <QWidget>

namespace brisella {

// The yellow frame drawn around an edit field while it has the focus. It sits behind the
// field, a few design pixels larger on every side, starts hidden, and follows the field's
// focus, place and size by itself (as an event filter it goes away cleanly with either
// widget), so the field's layout may move it.
class HighlightFrame : public QWidget
{
    Q_OBJECT
public:
    HighlightFrame(const QString &objectName, QWidget *field, int margin = 5);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_field;
    int m_margin;
};

} // namespace brisella
