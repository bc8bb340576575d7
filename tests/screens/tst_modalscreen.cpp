#include "screens/frame/ModalScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// A small on-demand screen: a field and a button that closes it.
class SampleScreen : public ModalScreen
{
public:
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
        QPointer<QDialog> seen[2];
        for (int opening = 0; opening < 2; ++opening) {
            QTimer::singleShot(0, this, [&, opening] {
                auto *screen = qobject_cast<ModalScreen *>(QApplication::activeModalWidget());
                if (!screen)
                    return;
                seen[opening] = screen;
                QCOMPARE(screen->parentWidget(), &owner);
                QCOMPARE(screen->size(), QSize(300, 200));
                QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
                auto *field = screen->findChild<QLineEdit *>(u"txtSample"_s);
                QCOMPARE(field->text(), QString());
                QTest::keyClicks(field, u"x"_s);
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Escape);
                QVERIFY(screen->isVisible());
                QCOMPARE(clicks, opening);
                QTest::mouseClick(screen->findChild<QPushButton *>(u"cmdChiudi"_s), Qt::LeftButton);
            });
            QCOMPARE(openModal<SampleScreen>(&owner, &clicks), int(QDialog::Accepted));
            QVERIFY(seen[opening].isNull());
        }
        QCOMPARE(clicks, 2);
    }
};

QTEST_MAIN(TestModalScreen)
#include "tst_modalscreen.moc"
