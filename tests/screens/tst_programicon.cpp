#include "icons/ProgramIcon.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <cmath>

using namespace brisella::icons;

namespace {

QImage launcherPictureAt(int size)
{
    return paintMasterIcon()
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// How sharply the picture changes from one pixel to the next, on average over the pairs of
// neighbours inside the tile: a picture shrunk to a few pixels blurs into soft steps, a
// drawing of bold shapes keeps hard ones.
double localContrast(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int pairs = 0;
    const auto lightness = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    const auto opaque = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) == 255; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!opaque(x, y))
                continue;
            if (x + 1 < image.width() && opaque(x + 1, y)) {
                sum += std::abs(lightness(x, y) - lightness(x + 1, y));
                ++pairs;
            }
            if (y + 1 < image.height() && opaque(x, y + 1)) {
                sum += std::abs(lightness(x, y) - lightness(x, y + 1));
                ++pairs;
            }
        }
    }
    return pairs == 0 ? 0 : sum / pairs;
}

double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

} // namespace

// The icon of the desktop's menu and task bar, at the sizes of its icon theme.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallSizesHaveTheirOwnDrawing_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("menu, 16 px") << 16;
        QTest::newRow("task bar, 24 px") << 24;
    }
    // At 16 and 24 pixels the launcher's picture, shrunk, is a smudge: the icon is a drawing
    // of its own, with harder edges than the shrunk picture, on a tile that fills the square
    // but for its rounded corners.
    void smallSizesHaveTheirOwnDrawing()
    {
        QFETCH(int, size);
        const QImage icon = paintProgramIcon(size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage shrunk = launcherPictureAt(size);
        const double difference = meanDifference(icon, shrunk);
        QVERIFY2(difference > 20, qPrintable(QString::number(difference)));
        const double drawn = localContrast(icon);
        const double blurred = localContrast(shrunk);
        QVERIFY2(drawn > 1.5 * blurred, qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(blurred)));

        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, 1)), 255);
        QCOMPARE(qAlpha(icon.pixel(1, size / 2)), 255);
    }

    void largerSizesAreTheLauncherPicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("32 px") << 32;
        QTest::newRow("48 px") << 48;
        QTest::newRow("256 px") << 256;
    }
    // From 32 pixels up there is room for the picture the launcher shows.
    void largerSizesAreTheLauncherPicture()
    {
        QFETCH(int, size);
        QCOMPARE(paintProgramIcon(size).convertToFormat(QImage::Format_ARGB32), launcherPictureAt(size));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
