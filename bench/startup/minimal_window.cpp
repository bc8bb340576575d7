// The yardstick of the start-up benchmark: the smallest Qt Widgets program with one window
// and one field that takes the focus, reporting the moment it is ready for typing exactly as
// Brisella does.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    layout->addWidget(field);
    window.resize(388, 405);
    field->setFocus();
    window.show();

    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed() || window.focusWidget() != field)
            return;
        timer.stop();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("brisella-ready %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    });
    timer.start();
    return app.exec();
}
