/*
 * Tests two things about on-demand screens. SampleScreen is a minimal ModalScreen whose only
 * button counts its presses in a caller's int and accepts. The first test opens that screen twice
 * through openModal. Each time, a zero-delay timer runs inside the modal loop to inspect the
 * active modal widget, send keys and click the button, and QPointer records then confirm each
 * instance is gone once openModal returns. The second test is data-driven over three window kinds,
 * each with default or custom colours, and checks the corner pixels of a grabbed image.
 */
#include "screens/frame/ModalScreen.h"

#include "look/Look.h"
#include "screens/frame/ScreenWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// A small on-demand screen: a field and a button that closes it.
class SampleScreen : public ModalScreen
{
public:
    // `clicks` points into the caller's frame, so the counter must outlive the screen.
    SampleScreen(int *clicks, QWidget *owner) : ModalScreen(u"frmSample"_s, u" Esempio"_s, QSize(300, 200), owner)
    {
        auto *field = new QLineEdit(this);
        field->setObjectName(u"txtSample"_s);
        auto *close = new QPushButton(u"Chiudi"_s, this);
        close->setObjectName(u"cmdChiudi"_s);
        close->move(0, 60);
        connect(close, &QPushButton::clicked, this, [this, clicks] {
            ++*clicks;
            accept();
        });
        field->setFocus();
    }
};

} // namespace

class TestModalScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Enter and Escape never close the screen or press its button; its own button does, and
    // each opening is a fresh screen that is gone afterwards.
    void openedFreshKeysInertDestroyedOnReturn()
    {
        QWidget owner;
        owner.show();
        int clicks = 0;
        // A QPointer turns null when its dialog is deleted. Checking it after openModal returns is
        // how the test proves each opening's screen was destroyed.
        QPointer<QDialog> seen[2];
        for (int opening = 0; opening < 2; ++opening) {
            // The timer is queued before openModal enters its loop, so it fires inside that loop
            // while the screen is active. `opening` is captured by value because the loop variable
            // changes.
            QTimer::singleShot(0, this, [&, opening] {
                auto *screen = qobject_cast<ModalScreen *>(QApplication::activeModalWidget());
                if (!screen)
                    return;
                seen[opening] = screen;
                QCOMPARE(screen->parentWidget(), &owner);
                // Its size in design pixels, scaled to the display it opened on.
                const qreal scale = fixedWindowScale(screen, QSize(300, 200));
                // For example, a scale of 1.5 gives 450x300.
                QCOMPARE(screen->size(), QSize(qRound(300 * scale), qRound(200 * scale)));
                QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
                auto *field = screen->findChild<QLineEdit *>(u"txtSample"_s);
                QCOMPARE(field->text(), QString());
                QTest::keyClicks(field, u"x"_s);
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Escape);
                QVERIFY(screen->isVisible());
                // This holds the openings made before this one: 0 on the first, 1 on the second.
                // That proves Return and Escape did not press the button.
                QCOMPARE(clicks, opening);
                QTest::mouseClick(screen->findChild<QPushButton *>(u"cmdChiudi"_s), Qt::LeftButton);
            });
            // The result is Accepted only because the button's handler calls accept().
            QCOMPARE(openModal<SampleScreen>(&owner, &clicks), int(QDialog::Accepted));
            QVERIFY(seen[opening].isNull());
        }
        QCOMPARE(clicks, 2);
    }

    // Every kind of window paints its background the one way: the program's blue at the top
    // fading to white at the bottom, unless the screen asks for its own two colours.
    void windowsPaintTheirBackground_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ownColours");
        for (const QString &kind : {u"modal"_s, u"fixed"_s, u"maximised"_s}) {
            QTest::newRow(qPrintable(kind)) << kind << false;
            QTest::newRow(qPrintable(kind + u" in its own colours"_s)) << kind << true;
        }
    }
    void windowsPaintTheirBackground()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ownColours);
        const QColor top = ownColours ? QColor(0xF5, 0xDE, 0xB3) : look::steelBlue();
        const QColor bottom = ownColours ? QColor(0x35, 0x25, 0x25) : QColor(Qt::white);
        int clicks = 0;
        std::unique_ptr<QWidget> window;
        if (kind == u"modal"_s) {
            auto *screen = new SampleScreen(&clicks, nullptr);
            if (ownColours)
                screen->setBackground(top, bottom);
            window.reset(screen);
        } else if (kind == u"fixed"_s) {
            auto *screen = new FixedWindow(u"frmSample"_s, u" Esempio"_s, QSize(300, 200));
            if (ownColours)
                screen->setBackground(top, bottom);
            window.reset(screen);
        } else {
            auto *screen = new MaximisedScreen(u"frmSample"_s, u" Esempio"_s);
            if (ownColours)
                screen->setBackground(top, bottom);
            window.reset(screen);
        }
        const QImage picture = window->grab().toImage();
        // A tolerance of 2 per channel absorbs the rounding of the gradient at its ends.
        const auto near = [](QColor seen, QColor wanted) {
            return qAbs(seen.red() - wanted.red()) <= 2 && qAbs(seen.green() - wanted.green()) <= 2
                   && qAbs(seen.blue() - wanted.blue()) <= 2;
        };
        // The rightmost column keeps away from the field and button, which are placed at x=0.
        const int x = picture.width() - 1;
        QVERIFY2(near(picture.pixelColor(x, 0), top), qPrintable(picture.pixelColor(x, 0).name()));
        QVERIFY2(near(picture.pixelColor(x, picture.height() - 1), bottom),
                 qPrintable(picture.pixelColor(x, picture.height() - 1).name()));
    }
};

QTEST_MAIN(TestModalScreen)
#include "tst_modalscreen.moc"
