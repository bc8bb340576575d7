#pragma once

#include <QWidget>

#include <functional>

namespace brisella {

// The yellow frame drawn around an edit field while it has the focus. It sits behind the
// field, a few pixels larger on every side, and starts hidden.
class HighlightFrame : public QWidget
{
    Q_OBJECT
public:
    HighlightFrame(const QString &objectName, QWidget *field, int margin = 5);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Calls `entered` when the widget gains the focus and `left` when it loses it.
void onFocusChange(QWidget *widget, std::function<void()> entered, std::function<void()> left);

} // namespace brisella
