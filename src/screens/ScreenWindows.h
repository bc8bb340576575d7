#pragma once

#include <QWidget>

namespace brisella {

// A screen that fills the desktop: the window is maximised with the usual title-bar
// buttons, painted with the program's blue-to-white gradient, and its content sits on one
// panel `panContainer` laid out for 1016 x 713 and kept centred.
class MaximisedScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kContentSize{1016, 713};

    MaximisedScreen(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QWidget *container() const { return m_container; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_container;
};

// A small window of fixed size: centred on the screen, not resizable, no title-bar buttons.
class FixedWindow : public QWidget
{
    Q_OBJECT
public:
    FixedWindow(const QString &objectName, const QString &caption, QSize clientSize, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Window flags of a fixed window that has no title-bar buttons; modal screens use them too.
Qt::WindowFlags fixedWindowFlags();

// Centres a window on the screen it will appear on.
void centreOnScreen(QWidget *window);

} // namespace brisella
