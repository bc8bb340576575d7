#include "support/DiskFull.h"
#include "support/FailingDevice.h"
#include "support/PdfText.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "report/UserGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(brisella::HelpTopic)

namespace {

const QString kFooterTitle = u"Brisella - Guida all'utilizzo del software"_s;
const QStringList kTitlePage = {u"Brisella"_s, u"Guida all'utilizzo del software"_s,
                                u"Le comande dei clienti alla cassa, in cucina con WhatsApp"_s};

// Paragraphs of many lengths, from part of a line to most of a page, each telling its number.
QList<HelpTopic> longSection()
{
    QStringList paragraphs;
    for (int i = 1; i <= 45; ++i) {
        QString text = u"Paragrafo numero %1:"_s.arg(i);
        for (int word = 0; word < (i * 37) % 140 + 3; ++word)
            text += u" parola%1.%2"_s.arg(i).arg(word);
        paragraphs.append(text);
    }
    return {{u"Un argomento lungo"_s, paragraphs}};
}

// So many topics that the contents need a second page, which moves every section on.
QList<HelpTopic> manyTopics()
{
    QList<HelpTopic> topics;
    for (int i = 1; i <= 40; ++i)
        topics.append({u"Argomento %1"_s.arg(i), {u"Il testo dell'argomento %1, più breve di una riga."_s.arg(i)}});
    return topics;
}

// The lines of a page above its footer.
QStringList bodyLines(const QString &page)
{
    QStringList lines = textLines(page);
    if (!lines.isEmpty())
        lines.removeLast();
    return lines;
}

QString writeGuide(const QString &path, const QList<HelpTopic> &topics)
{
    const FileWriteResult written = writeUserGuide(path, topics);
    return written.written() ? QString() : written.reason;
}

QString builtGuidePath()
{
    return QStringLiteral(BRISELLA_BIN_DIR) + u'/' + kUserGuideFileName.toString();
}

} // namespace

class TestUserGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void titlePageAndDocument();
    void typesetsTopics_data();
    void typesetsTopics();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void deviceThatFillsUpFails();
    void generator_data();
    void generator();
    void buildPlacesGuideBesideProgram();
    void builtGuideTellsWhereTheDataAre();

private:
    QTemporaryDir m_dir;
    QString m_guidePath;
    QStringList m_guidePages;
};

void TestUserGuide::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_guidePath = m_dir.filePath(u"Guida.pdf"_s);
    QCOMPARE(writeGuide(m_guidePath, allHelpTopics()), QString());
    m_guidePages = pdfPages(m_guidePath);
    QVERIFY(!m_guidePages.isEmpty());
}

void TestUserGuide::titlePageAndDocument()
{
    QCOMPARE(pdfInfo(m_guidePath, u"Title"_s), kFooterTitle);
    QCOMPARE(pdfInfo(m_guidePath, u"Creator"_s), u"Brisella"_s);
    QCOMPARE(pdfInfo(m_guidePath, u"Page size"_s), u"595 x 842 pts (A4)"_s);
    QCOMPARE(textLines(m_guidePages.at(0)), kTitlePage);

    const QString fonts = pdfFonts(m_guidePath).join(u' ');
    QVERIFY2(fonts.contains(u"LiberationSerif"_s) || fonts.contains(u"TimesNewRoman"_s), qPrintable(fonts));
    QVERIFY2(fonts.contains(u"LiberationSans-Bold"_s) || fonts.contains(u"Arial-Bold"_s), qPrintable(fonts));
}

void TestUserGuide::typesetsTopics_data()
{
    QTest::addColumn<QList<HelpTopic>>("topics");
    QTest::addColumn<int>("contentsPages");
    QTest::addColumn<int>("minimumPages");
    QTest::addColumn<int>("maximumPages");

    // The overview alone is longer than one page; each topic starts a page of its own.
    QTest::newRow("help topics") << allHelpTopics() << 1 << 6 << 14;
    QTest::newRow("one page per topic") << QList<HelpTopic>{{u"Primo"_s, {u"Una riga sola."_s}},
                                                            {u"Secondo"_s,
                                                             {u"Uno."_s, u"È il secondo, con più parole."_s}},
                                                            {u"Terzo"_s, {u"Fine."_s}}}
                                        << 1 << 5 << 5;
    QTest::newRow("section over several pages") << longSection() << 1 << 6 << 20;
    QTest::newRow("contents over two pages") << manyTopics() << 2 << 43 << 43;
    QTest::newRow("no topics") << QList<HelpTopic>{} << 1 << 2 << 2;
}

// What the reader finds: the title page; the contents, whose page numbers lead to the
// sections; each section from its page on, every paragraph whole, in order, starting on a
// line of its own; nothing else, and no empty page; a footer on every page after the first.
void TestUserGuide::typesetsTopics()
{
    QFETCH(QList<HelpTopic>, topics);
    QFETCH(int, contentsPages);
    QFETCH(int, minimumPages);
    QFETCH(int, maximumPages);

    const QString path = m_dir.filePath(u"%1.pdf"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
    QCOMPARE(writeGuide(path, topics), QString());
    const QStringList pages = pdfPages(path);
    QCOMPARE(pdfInfo(path, u"Pages"_s), QString::number(pages.size()));
    QVERIFY2(pages.size() >= minimumPages && pages.size() <= maximumPages, qPrintable(QString::number(pages.size())));

    QCOMPARE(textLines(pages.at(0)), kTitlePage);
    for (qsizetype p = 1; p < pages.size(); ++p) {
        const QStringList lines = textLines(pages.at(p));
        QCOMPARE(lines.value(lines.size() - 1), u"%1 Pagina %2 di %3"_s.arg(kFooterTitle).arg(p + 1).arg(pages.size()));
        QVERIFY2(!bodyLines(pages.at(p)).isEmpty(), qPrintable(u"page %1 is empty"_s.arg(p + 1)));
    }

    // The contents: "Indice", then one line per topic, its title and its page number.
    QStringList contents;
    for (int p = 1; p <= contentsPages; ++p)
        contents += bodyLines(pages.at(p));
    QCOMPARE(contents.value(0), u"Indice"_s);
    QCOMPARE(contents.size(), topics.size() + 1);
    static const QRegularExpression entryPattern(u"^(.+) (\\d+)$"_s);
    QList<int> startPages;
    for (qsizetype t = 0; t < topics.size(); ++t) {
        const QRegularExpressionMatch entry = entryPattern.match(contents.at(t + 1));
        QVERIFY2(entry.hasMatch(), qPrintable(contents.at(t + 1)));
        QCOMPARE(entry.captured(1), topics.at(t).title);
        startPages.append(entry.captured(2).toInt());
    }

    int expectedStart = 1 + contentsPages + 1;
    for (qsizetype t = 0; t < topics.size(); ++t) {
        QCOMPARE(startPages.at(t), expectedStart);
        const int end = t + 1 < topics.size() ? startPages.at(t + 1) : static_cast<int>(pages.size()) + 1;
        QVERIFY(end > startPages.at(t));
        QStringList lines;
        for (int p = startPages.at(t); p < end; ++p)
            lines += bodyLines(pages.at(p - 1));
        QCOMPARE(lines.value(0), topics.at(t).title);

        qsizetype next = 1;
        for (const QString &paragraph : topics.at(t).paragraphs) {
            const QString expected = paragraph.simplified();
            QString gathered;
            // A line may also end after the slash of a path, which goes on without a space.
            while (next < lines.size() && gathered.size() < expected.size())
                gathered += (gathered.isEmpty() || gathered.endsWith(u'/') ? QString() : u" "_s) + lines.at(next++);
            QCOMPARE(gathered, expected);
        }
        QCOMPARE(next, lines.size());
        expectedStart = end;
    }
}

void TestUserGuide::failedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing folder") << u"missing folder"_s;
    QTest::newRow("read-only folder") << u"read-only folder"_s;
    QTest::newRow("disk full") << u"disk full"_s;
}

void TestUserGuide::failedWriteKeepsPreviousFile()
{
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Guida.pdf"_s);
    const QByteArray before = "the guide of a previous build";
    QVERIFY(writeBytes(path, before));

    FileWriteResult written;
    if (cause == u"missing folder"_s) {
        written = writeUserGuide(dir.filePath(u"manca/Guida.pdf"_s), allHelpTopics());
        QVERIFY(!QFileInfo::exists(dir.filePath(u"manca"_s)));
    } else if (cause == u"read-only folder"_s) {
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.active());
        written = writeUserGuide(path, allHelpTopics());
    } else {
        DiskFull full;
        QVERIFY(full.active());
        written = writeUserGuide(path, allHelpTopics());
    }
    QVERIFY(!written.written());
    QVERIFY(!written.reason.isEmpty());
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"Guida.pdf"_s});
}

// The guide is typeset in memory and handed over in one piece: a device that takes only its
// first bytes must not pass for a written guide.
void TestUserGuide::deviceThatFillsUpFails()
{
    FailingDevice device(1000);
    QVERIFY(!writeUserGuide(device, allHelpTopics()));
    QCOMPARE(device.written().size(), 1000);
    QVERIFY(device.written().startsWith("%PDF-"));
}

void TestUserGuide::generator_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writes");

    QTest::newRow("writes the guide") << QStringList{u"out/Guida.pdf"_s} << 0 << true;
    QTest::newRow("missing folder") << QStringList{u"manca/Guida.pdf"_s} << 1 << false;
    QTest::newRow("no output path") << QStringList{} << 2 << false;
}

// The build runs the generator: it writes the guide, or fails the build with one line saying why.
void TestUserGuide::generator()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, writes);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"out"_s));
    for (QString &argument : arguments)
        argument = dir.filePath(argument);

    // A desktop session's runtime folder: without one Qt says on stderr that it made its own.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRISELLA_GUIDE_GENERATOR), arguments);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);

    if (writes) {
        QCOMPARE(errors, QString());
        QCOMPARE(pdfPages(arguments.at(0)), m_guidePages);
    } else {
        QCOMPARE(errors.count(u'\n'), 1);
        QVERIFY(errors.endsWith(u'\n'));
        if (!arguments.isEmpty())
            QVERIFY2(errors.contains(arguments.at(0)), qPrintable(errors));
        QCOMPARE(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files), QStringList());
        QVERIFY(!QFileInfo::exists(dir.filePath(u"manca"_s)));
    }
}

// The help screen opens the guide from the program folder: the build puts it there, made
// from the help topics this build has.
void TestUserGuide::buildPlacesGuideBesideProgram()
{
    QVERIFY2(QFileInfo::exists(builtGuidePath()), qPrintable(builtGuidePath()));
    const QStringList pages = pdfPages(builtGuidePath());
    QCOMPARE(pages, m_guidePages);
    const QString text = pages.join(u'\n');
    for (const HelpTopic &topic : allHelpTopics())
        QVERIFY2(text.contains(topic.title), qPrintable(topic.title));
}

// The guide an installed till carries tells the owner where the data are, the screen that
// chooses them, how to back them up and where the example trattoria is.
void TestUserGuide::builtGuideTellsWhereTheDataAre()
{
    const QStringList pages = pdfPages(builtGuidePath());
    QVERIFY(pages.size() > 2);
    QVERIFY2(textLines(pages.at(1)).filter(u"La cartella dei dati"_s).size() == 1, qPrintable(pages.at(1)));
    // Lines may break inside a long path: the words are compared without their spaces.
    static const QRegularExpression space(u"\\s+"_s);
    const QString text = pages.join(u' ').remove(space);
    for (QString phrase :
         {u"nella cartella dei dati"_s, u".local/share/Brisella"_s, u"schermata Cartella dei dati"_s,
          u"chiudere Brisella e copiare l'intera cartella dei dati"_s, u"/usr/share/brisella/examples"_s})
        QVERIFY2(text.contains(phrase.remove(space)), qPrintable(phrase));
    QVERIFY(!text.contains(u"cartelladelprogramma"_s));
}

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
