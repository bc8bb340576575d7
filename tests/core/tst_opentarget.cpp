/*
 * Checks two functions. openTargetUrl turns a target text into a QUrl: a web address or mailto,
 * possibly in double quotes with blanks around it, or a local path. userGuideOpenText picks which
 * user-guide file to hand to the desktop. Encoded queries must come through unchanged, local paths
 * become file URLs with blanks percent-encoded, and blank or empty-quoted text gives an empty URL.
 * The guide tests build a data folder and a bin folder in a temporary directory, lay out Guida.pdf
 * as a file, a folder or symbolic links, and check which plain file, quoted, comes back.
 */
#include "core/OpenTarget.h"

#include "core/ExternalLinks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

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
        // A quoted local path loses its quotes and becomes a file URL, with each blank encoded as
        // %20.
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
        // FullyEncoded shows every percent escape as the browser would receive it, so an escape
        // that was decoded and then re-encoded differently would fail the comparison.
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
        // An empty QUrl means there is nothing to open. The guide test relies on this for an empty
        // guide text.
        QVERIFY(openTargetUrl(target).isEmpty());
    }
    void userGuideUnderTheLinkRule_data()
    {
        QTest::addColumn<QString>("guide");      // what Guida.pdf of the program folder is
        QTest::addColumn<bool>("installed");     // a guide ships beside the executable
        // A guide value of "link:X" makes Guida.pdf a symbolic link to X, and "link:A>B" chains
        // two links. "file" and "folder" make a plain file and a directory.
        QTest::addColumn<QString>("handedOver"); // "data/<name>" or "bin/<name>", empty: nothing
        QTest::newRow("link out of the folder, the installed guide instead")
            << u"link:/etc/passwd"_s << true << u"bin/Guida.pdf"_s;
        QTest::newRow("link out of the folder, no other guide") << u"link:/etc/passwd"_s << false << QString();
        QTest::newRow("link to a folder") << u"link:/etc"_s << false << QString();
        // A dangling link falls back to the guide in bin, just as a link out of the folder does.
        QTest::newRow("link to nowhere") << u"link:Sparita.pdf"_s << true << u"bin/Guida.pdf"_s;
        QTest::newRow("link out through a link of the folder") << u"link:Altra.pdf>/etc/passwd"_s << false << QString();
        QTest::newRow("a folder named like the guide") << u"folder"_s << false << QString();
        QTest::newRow("link to another file of the folder")
            << u"link:Guida-2026.pdf"_s << true << u"data/Guida-2026.pdf"_s;
        QTest::newRow("a plain guide") << u"file"_s << true << u"data/Guida.pdf"_s;
    }
    // The guide is handed to the desktop's viewer only under the rule of every data file: a
    // link leads no further than the program folder. What is handed over is the plain file
    // itself, never the link.
    void userGuideUnderTheLinkRule()
    {
        QFETCH(QString, guide);
        QFETCH(bool, installed);
        QFETCH(QString, handedOver);
        QTemporaryDir root;
        // The data folder's name contains a blank, so the quoting of the returned text is
        // exercised.
        const QString data = root.filePath(u"Cassa del Ristorante"_s) + u'/';
        const QString bin = root.filePath(u"bin"_s) + u'/';
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(bin));
        // touch writes a few bytes so each guide is a non-empty regular file.
        const auto touch = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0;
        };
        QVERIFY(touch(data + u"Guida-2026.pdf"_s));
        if (installed)
            QVERIFY(touch(bin + u"Guida.pdf"_s));
        if (guide == u"file")
            QVERIFY(touch(data + u"Guida.pdf"_s));
        else if (guide == u"folder")
            QVERIFY(QDir().mkpath(data + u"Guida.pdf"_s));
        else {
            // "link:A>B": Guida.pdf leads to A, a link of the folder that leads to B.
            const QStringList chain = guide.sliced(5).split(u'>');
            QVERIFY(QFile::link(chain[0], data + u"Guida.pdf"_s));
            if (chain.size() > 1)
                QVERIFY(QFile::link(chain[1], data + chain[0]));
        }

        const QString text = userGuideOpenText(data, bin);
        if (handedOver.isEmpty()) {
            QCOMPARE(text, QString());
            QVERIFY(openTargetUrl(text).isEmpty());
            return;
        }
        // Maps "data/name" or "bin/name" to the full path in the matching folder.
        const QString expected = (handedOver.startsWith(u"data/") ? data : bin) + handedOver.section(u'/', 1);
        // The path comes back quoted, so its blanks survive the trip through openTargetUrl.
        QCOMPARE(text, u'"' + expected + u'"');
        QCOMPARE(openTargetUrl(text).toLocalFile(), expected);
    }
};

QTEST_GUILESS_MAIN(TestOpenTarget)
#include "tst_opentarget.moc"
