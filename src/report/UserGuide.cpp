#include "report/UserGuide.h"

#include "look/Look.h"
#include "report/PrintFont.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <vector>

namespace brisella {

namespace {

constexpr QStringView kGuideSubtitle = u"Guida all'utilizzo del software";
constexpr QStringView kGuideDescription = u"Le comande dei clienti alla cassa, in cucina con WhatsApp";
constexpr QStringView kContentsHeading = u"Indice";

// The page, in millimetres: A4 portrait. The page layout itself has no margins, so that the
// title page's bands reach the paper's edges; the text keeps these instead.
constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
constexpr double kSideMarginMm = 25.0;
constexpr double kBodyTopMm = 25.0;
constexpr double kBodyBottomMm = 265.0;
constexpr double kFooterRuleMm = 272.0;
constexpr double kFooterTextTopMm = 274.0;
constexpr double kFooterTextHeightMm = 6.0;

constexpr double kHeadingRuleGapMm = 2.5;
constexpr double kHeadingRuleMm = 0.7;
constexpr double kAfterHeadingMm = 8.0;
constexpr double kParagraphGapMm = 3.2;
constexpr double kContentsEntryGapMm = 4.5;
// The page numbers of the contents stand in a column of this width at the right edge.
constexpr double kContentsNumberColumnMm = 12.0;
constexpr double kLeaderPitchMm = 1.8;
constexpr double kLeaderDotMm = 0.45;
// The gap between a line and the next one, as a multiple of the line's height.
constexpr double kBodyLineAdvance = 1.22;
constexpr double kHeadingLineAdvance = 1.1;

// Asked for by name: the Liberation fonts Debian installs first, the Microsoft fonts they
// stand in for next, and DejaVu, which every Debian desktop has, last.
QFont sansFont(double points, QFont::Weight weight = QFont::Normal)
{
    return printFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                     QFont::SansSerif, points, weight);
}

QFont serifFont(double points, bool italic = false)
{
    return printFont(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")},
        QFont::Serif, points, QFont::Normal, italic);
}

enum class PageKind { Title, Contents, Section };

// One line of a laid-out text, placed with its top at `top` on its page.
struct PlacedLine
{
    const QTextLayout *layout;
    int index;
    double top;
    QColor colour;
};

// A contents entry whose page number is filled in when the pages are painted: the last line
// of its title ends at titleRight, and the number sits on that line's baseline.
struct ContentsEntry
{
    qsizetype topic;
    double baseline;
    double titleRight;
};

struct GuidePage
{
    PageKind kind;
    std::vector<PlacedLine> lines;
    std::vector<ContentsEntry> entries;
    std::vector<double> headingRules;
};

// Lays the whole guide out on pages first, so that the contents know on which page each
// section starts, and then paints the pages. Works in the device's pixels.
class GuideTypesetter
{
public:
    explicit GuideTypesetter(QPaintDevice &device)
        : m_device(device), m_pixelsPerMm(device.logicalDpiY() / 25.4), m_left(mm(kSideMarginMm)),
          m_width(mm(kPageWidthMm - 2 * kSideMarginMm)), m_bodyTop(mm(kBodyTopMm)), m_bodyBottom(mm(kBodyBottomMm))
    {}

    void layOut(const QList<HelpTopic> &topics)
    {
        m_pages.push_back({PageKind::Title, {}, {}, {}});

        startPage(PageKind::Contents);
        placeHeading(kContentsHeading.toString(), look::deepBlue());
        const QFont entryFont = sansFont(13);
        const double titleWidth = m_width - mm(kContentsNumberColumnMm + 2 * kLeaderPitchMm);
        for (qsizetype t = 0; t < topics.size(); ++t) {
            const QTextLayout &title = layOutText(topics.at(t).title, entryFont, titleWidth, Qt::AlignLeft);
            if (title.lineCount() == 0)
                continue;
            // An entry's lines stay together with their page number.
            keepTogether(blockHeight(title, kBodyLineAdvance));
            placeLines(title, look::printInk(), kBodyLineAdvance);
            const QTextLine last = title.lineAt(title.lineCount() - 1);
            const double lastTop = m_pages.back().lines.back().top;
            m_pages.back().entries.push_back({t, lastTop + last.ascent(), m_left + last.naturalTextWidth()});
            m_y += mm(kContentsEntryGapMm);
        }

        const QFont bodyFont = serifFont(11.5);
        for (const HelpTopic &topic : topics) {
            startPage(PageKind::Section);
            m_sectionPages.append(static_cast<qsizetype>(m_pages.size()) - 1);
            placeHeading(topic.title, look::crimson());
            for (const QString &paragraph : topic.paragraphs) {
                placeParagraph(layOutText(paragraph, bodyFont, m_width, Qt::AlignJustify));
                m_y += mm(kParagraphGapMm);
            }
        }
    }

    // Opens its own painter on the writer. False when a page could not be started or the
    // writer could not finish.
    bool paint(QPdfWriter &writer) const
    {
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        bool ok = true;
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0 && !writer.newPage()) {
                ok = false;
                break;
            }
            const GuidePage &page = m_pages.at(p);
            if (page.kind == PageKind::Title) {
                paintTitlePage(painter);
                continue;
            }
            for (const double top : page.headingRules)
                painter.fillRect(QRectF(m_left, top, m_width, mm(kHeadingRuleMm)), look::steelBlue());
            for (const PlacedLine &placed : page.lines) {
                const QTextLine line = placed.layout->lineAt(placed.index);
                painter.setPen(placed.colour);
                line.draw(&painter, QPointF(m_left, placed.top - line.y()));
            }
            for (const ContentsEntry &entry : page.entries)
                paintContentsNumber(painter, entry);
            paintFooter(painter, static_cast<qsizetype>(p) + 1);
        }
        return painter.end() && ok;
    }

private:
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }

    void startPage(PageKind kind)
    {
        m_pages.push_back({kind, {}, {}, {}});
        m_y = m_bodyTop;
    }

    bool fits(double height) const { return m_y + height <= m_bodyBottom; }

    // Goes on to a fresh page of the same kind unless the height still fits on this one. A
    // page that is still empty is kept: what does not fit there fits nowhere.
    void keepTogether(double height)
    {
        if (!fits(height) && m_y > m_bodyTop)
            startPage(m_pages.back().kind);
    }

    const QTextLayout &layOutText(const QString &text, const QFont &font, double width, Qt::Alignment alignment)
    {
        auto layout = std::make_unique<QTextLayout>(text, font, &m_device);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        m_layouts.push_back(std::move(layout));
        return *m_layouts.back();
    }

    static double blockHeight(const QTextLayout &layout, double advance)
    {
        double height = 0;
        for (int i = 0; i < layout.lineCount(); ++i)
            height += i + 1 < layout.lineCount() ? layout.lineAt(i).height() * advance : layout.lineAt(i).height();
        return height;
    }

    void placeLine(const QTextLayout &layout, int index, const QColor &colour, double advance)
    {
        m_pages.back().lines.push_back({&layout, index, m_y, colour});
        m_y += layout.lineAt(index).height() * advance;
    }

    // Every line where it falls, going on to the next page where the body is full.
    void placeLines(const QTextLayout &layout, const QColor &colour, double advance)
    {
        for (int i = 0; i < layout.lineCount(); ++i) {
            keepTogether(layout.lineAt(i).height());
            placeLine(layout, i, colour, advance);
        }
    }

    // A paragraph leaves neither its first line alone at the foot of a page nor its last
    // line alone at the head of the next one.
    void placeParagraph(const QTextLayout &layout)
    {
        const int count = layout.lineCount();
        if (count >= 2)
            keepTogether(layout.lineAt(0).height() * kBodyLineAdvance + layout.lineAt(1).height());
        for (int i = 0; i < count; ++i) {
            const double height = layout.lineAt(i).height();
            double needed = height;
            // Two lines or more already on this page: the last but one may go over with the last.
            if (i == count - 2 && i >= 2)
                needed = height * kBodyLineAdvance + layout.lineAt(i + 1).height();
            keepTogether(needed);
            placeLine(layout, i, look::printInk(), kBodyLineAdvance);
        }
    }

    void placeHeading(const QString &text, const QColor &colour)
    {
        const QTextLayout &heading = layOutText(text, sansFont(20, QFont::Bold), m_width, Qt::AlignLeft);
        placeLines(heading, colour, kHeadingLineAdvance);
        if (heading.lineCount() == 0)
            return;
        // Back from the advance of the last line to its foot.
        const QTextLine last = heading.lineAt(heading.lineCount() - 1);
        m_y -= last.height() * (kHeadingLineAdvance - 1);
        m_y += mm(kHeadingRuleGapMm);
        m_pages.back().headingRules.push_back(m_y);
        m_y += mm(kHeadingRuleMm + kAfterHeadingMm);
    }

    void paintContentsNumber(QPainter &painter, const ContentsEntry &entry) const
    {
        const QFont font = sansFont(13);
        const QString number = QString::number(m_sectionPages.at(entry.topic) + 1);
        const double right = m_left + m_width;
        painter.setFont(font);
        painter.setPen(look::printInk());
        painter.drawText(QPointF(right - QFontMetricsF(font, &m_device).horizontalAdvance(number), entry.baseline),
                         number);

        // Dotted leaders, on a grid counted from the number column so that the dots of all
        // the entries stand in columns.
        const double pitch = mm(kLeaderPitchMm);
        const double radius = mm(kLeaderDotMm) / 2;
        const double first = entry.titleRight + pitch;
        painter.setPen(Qt::NoPen);
        painter.setBrush(look::steelBlue());
        for (double x = right - mm(kContentsNumberColumnMm); x >= first; x -= pitch)
            painter.drawEllipse(QPointF(x, entry.baseline - radius), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }

    void paintFooter(QPainter &painter, qsizetype pageNumber) const
    {
        painter.fillRect(QRectF(m_left, mm(kFooterRuleMm), m_width, mm(0.3)), look::steelBlue());
        const QRectF box(m_left, mm(kFooterTextTopMm), m_width, mm(kFooterTextHeightMm));
        painter.setFont(sansFont(9));
        painter.setPen(look::printQuietInk());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, kUserGuideTitle.toString());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         QStringLiteral("Pagina %1 di %2").arg(pageNumber).arg(m_pages.size()));
    }

    void paintTitlePage(QPainter &painter) const
    {
        const double pageWidth = mm(kPageWidthMm);
        const QRectF band(0, 0, pageWidth, mm(118));
        painter.fillRect(band, look::deepBlue());
        painter.fillRect(QRectF(0, band.bottom(), pageWidth, mm(3.5)), look::steelBlue());

        painter.setPen(Qt::white);
        painter.setFont(sansFont(48, QFont::Bold));
        painter.drawText(QRectF(m_left, mm(45), m_width, mm(35)), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Brisella"));
        painter.fillRect(QRectF((pageWidth - mm(24)) / 2, mm(84), mm(24), mm(0.8)), look::steelBlue());

        painter.setPen(look::deepBlue());
        painter.setFont(sansFont(24));
        painter.drawText(QRectF(m_left, mm(148), m_width, mm(24)),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, kGuideSubtitle.toString());
        painter.fillRect(QRectF((pageWidth - mm(30)) / 2, mm(178), mm(30), mm(0.9)), look::crimson());

        painter.setPen(look::printQuietInk());
        painter.setFont(serifFont(14, true));
        painter.drawText(QRectF(m_left, mm(186), m_width, mm(30)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         kGuideDescription.toString());

        painter.fillRect(QRectF(0, mm(kPageHeightMm - 10), pageWidth, mm(10)), look::deepBlue());
        painter.fillRect(QRectF(0, mm(kPageHeightMm - 13.5), pageWidth, mm(3.5)), look::steelBlue());
    }

    QPaintDevice &m_device;
    double m_pixelsPerMm;
    double m_left;
    double m_width;
    double m_bodyTop;
    double m_bodyBottom;
    double m_y = 0;
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<GuidePage> m_pages;
    // The index of the page each topic's section starts on.
    QList<qsizetype> m_sectionPages;
};

} // namespace

bool writeUserGuide(QIODevice &device, const QList<HelpTopic> &topics)
{
    if (!device.isOpen() || !device.isWritable())
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool rendered = false;
    {
        // The writer has written the whole document when its painter ends.
        QPdfWriter writer(&buffer);
        writer.setTitle(kUserGuideTitle.toString());
        writer.setCreator(QStringLiteral("Brisella"));
        if (!writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter)))
            return false;
        GuideTypesetter typesetter(writer);
        typesetter.layOut(topics);
        rendered = typesetter.paint(writer);
    }
    const QByteArray &pdf = buffer.data();
    return rendered && !pdf.isEmpty() && device.write(pdf) == pdf.size();
}

FileWriteResult writeUserGuide(const QString &path, const QList<HelpTopic> &topics)
{
    return saveFileAtomically(path, [&topics](QIODevice &device) { return writeUserGuide(device, topics); });
}

} // namespace brisella
