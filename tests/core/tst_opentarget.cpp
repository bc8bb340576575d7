#include "core/OpenTarget.h"

#include <QTest>

using namespace brisella;

class TestOpenTarget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addressesAndPaths_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");

        QTest::newRow("web address") << QStringLiteral("https://www.brisella.it")
                                     << QStringLiteral("https://www.brisella.it");
        // The dispatch address is already percent-encoded and must reach the browser as is.
        QTest::newRow("encoded query kept")
            << QStringLiteral("https://web.whatsapp.com/send?phone=39333&text=A%26B%20%E2%82%AC%2B")
            << QStringLiteral("https://web.whatsapp.com/send?phone=39333&text=A%26B%20%E2%82%AC%2B");
        QTest::newRow("quoted mailto")
            << QStringLiteral("\"mailto:info@brisella.it?subject=Software%20Brisella&body=Ciao\"")
            << QStringLiteral("mailto:info@brisella.it?subject=Software%20Brisella&body=Ciao");
        QTest::newRow("quoted path with blanks") << QStringLiteral("\"/opt/Cassa Ristorante/Guida.pdf\"")
                                                 << QStringLiteral("file:///opt/Cassa%20Ristorante/Guida.pdf");
        QTest::newRow("bare path") << QStringLiteral("/tmp/Guida.pdf") << QStringLiteral("file:///tmp/Guida.pdf");
        QTest::newRow("blanks around quotes")
            << QStringLiteral("  \"https://a.example\"  ") << QStringLiteral("https://a.example");
    }
    void addressesAndPaths()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        const QUrl url = openTargetUrl(target);
        QVERIFY(url.isValid());
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }

    void nothingToOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("empty quotes") << QStringLiteral("\"\"");
    }
    void nothingToOpen()
    {
        QFETCH(QString, target);
        QVERIFY(openTargetUrl(target).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOpenTarget)
#include "tst_opentarget.moc"
