// --render's --view and --scale: the names and scales it takes and refuses,
// the elevation's picture at 1:10 as PNG, PDF and SVG, and the planometric
// picture unchanged.

#include "cli/CommandLine.h"
#include "RunPlinthar.h"

#include "render/OrthoPalette.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

TEST(ViewOption, NamesAndScalesTheCommandLineTakes)
{
    const std::pair<const char*, std::optional<OrthoKind>> views[] = {
        {"front", OrthoKind::Front}, {"back", OrthoKind::Back}, {"left", OrthoKind::Left},
        {"right", OrthoKind::Right}, {"plan", OrthoKind::Plan},  {"planometric", std::nullopt},
    };
    for (const auto& [name, kind] : views) {
        const ParsedCommandLine parsed = ParseCommandLine({"--render", "a.png", "--view", name, "w.drw"});
        ASSERT_TRUE(parsed.Options) << name << ": " << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options->View, kind) << name;
    }
    const std::pair<const char*, std::int32_t> scales[] = {{"1:1", 1}, {"1:10", 10}, {"1:100000", 100000}};
    for (const auto& [text, n] : scales)
        EXPECT_EQ(ParseScale(QString::fromLatin1(text)), n) << text;
    for (const char* text : {"", "1", "10", "1:0", "1:-5", "2:10", "1:100001", "1:1.5", "1/10", " 1:10", "1:"})
        EXPECT_FALSE(ParseScale(QString::fromLatin1(text))) << '"' << text << '"';
}

TEST(ViewOption, RefusedWhereTheyCannotApply)
{
    const std::pair<QStringList, const char*> bad[] = {
        {{"--render", "a.png", "--view", "top"}, "--view: expected front, back, left, right, plan or planometric"},
        {{"--render", "a.png", "--scale", "1:10"}, "--scale needs --view front, back, left, right or plan"},
        {{"--render", "a.png", "--view", "planometric", "--scale", "1:10"}, "--scale needs --view"},
        {{"--render", "a.png", "--view", "front", "--scale", "10"}, "--scale: expected a scale 1:N"},
        {{"--render", "a.png", "--view", "plan", "--zoom", "2"}, "--zoom does not apply to an elevation"},
        {{"--render", "a.png", "--view", "left", "--offset", "1,1"}, "--offset does not apply"},
        {{"--count", "--view", "front", "w.drw"}, "--view does not apply to --count"},
        {{"--render", "a.png", "--view", "front", "--view", "back"}, "--view given twice"},
    };
    for (const auto& [arguments, error] : bad) {
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        EXPECT_FALSE(parsed.Options) << arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(error))) << parsed.Error.toStdString();
    }
    // The planometric picture's options stay its own when it is named.
    EXPECT_TRUE(ParseCommandLine({"--render", "a.png", "--view", "planometric", "--zoom", "2"}).Options);
}

class ViewRender : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Wall;

    // Three stretchers of the default brick (215 x 102 x 65 mm), two courses.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Wall = Dir.filePath("wall.drw");
        const Outcome laid = Plinthar({"--lay-wall", Wall, "--bricks", "3", "--courses", "2"});
        ASSERT_EQ(laid.Exit, 0) << laid.Err.toStdString();
    }

    QImage Render(const QStringList& extra)
    {
        const QString png = Dir.filePath("out.png");
        QFile::remove(png);
        const Outcome run = Plinthar(QStringList{"--render", png} + extra + QStringList{Wall});
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        return QImage(png);
    }
};

// The widths of the spans of a row that are not mortar.
std::vector<int> RunWidths(const QImage& image, int y)
{
    std::vector<int> widths;
    bool inFace = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool face = image.pixel(x, y) != OrthoMortar;
        if (face && !inFace)
            widths.push_back(0);
        if (face)
            ++widths.back();
        inFace = face;
    }
    return widths;
}

TEST_F(ViewRender, FrontAtOneToTenDrawsA215MmBrick81PixelsLong)
{
    const QImage image = Render({"--view", "front", "--scale", "1:10", "--size", "400x200"});
    ASSERT_EQ(image.size(), QSize(400, 200));
    // The wall is centred; 65 mm is 24.6 px, so 12 px below the middle of
    // the lower course is inside it. Its middle is the bed joint's.
    const int lowerCourse = 100 + 16;
    const std::vector<int> widths = RunWidths(image, lowerCourse);
    ASSERT_FALSE(widths.empty());
    int whole = 0;
    for (int w : widths)
        whole += w == 81 || w == 82; // 215 mm x 96 / 254 = 81.26 px
    EXPECT_GE(whole, 2) << "faces " << widths.size();
    EXPECT_EQ(image.pixel(0, 0), OrthoMortar);
    // The default brick is style 0, and a face is filled inside its outline.
    EXPECT_EQ(image.pixel(200, lowerCourse), OrthoFillOf(0));
}

TEST_F(ViewRender, WithoutAScaleTheDrawingFillsThePictureWithinTheMargin)
{
    const QImage image = Render({"--view", "front", "--size", "600x300"});
    ASSERT_EQ(image.size(), QSize(600, 300));
    const std::vector<int> widths = RunWidths(image, 280);
    EXPECT_TRUE(widths.empty()) << "below the wall is mortar";
    // The wall is wider than it is high: it spans 20 to 580 px.
    int left = -1, right = -1;
    for (int y = 0; y < image.height() && left < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != OrthoMortar) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, 579);
}

// Read back with the PDF tools: the page is 400 x 200 px at 96 an inch (300 x
// 150 pt), and rasterised at 254 dots an inch (10 a millimetre) a 215 mm
// brick at 1:10 is 215 dots long.
TEST_F(ViewRender, PdfAtOneToTenMeasuresTheBrick21AndAHalfMillimetresLong)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftoppm.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = Dir.filePath("front.pdf");
    const Outcome run = Plinthar({"--render", pdf, "--view", "front", "--scale", "1:10", "--size", "400x200", Wall});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();

    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("Page size:       300 x 150 pts"));

    QProcess raster;
    raster.start(pdftoppm, {"-r", "254", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                            Dir.filePath("page")});
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QImage page(Dir.filePath("page.png"));
    ASSERT_EQ(page.size(), QSize(1059, 530)) << "10.58 x 5.29 cm";
    // 10 dots a mm; the lower course spans 0 to 65 mm below the middle of the bed joint.
    const std::vector<int> widths = RunWidths(page, 265 + 40);
    int whole = 0;
    for (int w : widths)
        whole += w >= 214 && w <= 216;
    EXPECT_GE(whole, 2) << "faces " << widths.size();
}

// The SVG read back: its size in mm over its view box gives each face's length.
TEST_F(ViewRender, SvgAtOneToTenMeasuresTheBrick21AndAHalfMillimetresLong)
{
    const QString path = Dir.filePath("front.svg");
    const Outcome run = Plinthar({"--render", path, "--view", "front", "--scale", "1:10", "--size", "400x200", Wall});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"\\s+viewBox=\"0 0 ([0-9]+) ([0-9]+)\""))
            .match(svg);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), 400 * 25.4 / 96, 0.01);
    EXPECT_NEAR(size.captured(2).toDouble(), 200 * 25.4 / 96, 0.01);
    const double mmPerUnit = size.captured(1).toDouble() / size.captured(3).toDouble();
    // The outlines of style 0's faces, each the whole face.
    const QString outline = QColor::fromRgb(OrthoOutlineOf(OrthoFillOf(0))).name();
    const QRegularExpression face(QStringLiteral("<g fill=\"") + outline +
                                  QStringLiteral("\"[^>]*>\\s*<rect x=\"[0-9]+\" y=\"[0-9]+\" width=\"([0-9]+)\" height=\"([0-9]+)\""));
    int whole = 0, faces = 0;
    for (const QRegularExpressionMatch& m : face.globalMatch(svg)) {
        ++faces;
        EXPECT_NEAR(m.captured(2).toDouble() * mmPerUnit, 6.5, 0.02) << "65 mm high";
        whole += std::abs(m.captured(1).toDouble() * mmPerUnit - 21.5) < 0.02;
    }
    EXPECT_GE(whole, 2) << "faces " << faces;
}

TEST_F(ViewRender, NamingThePlanometricViewWritesTodaysFileByteForByte)
{
    const QString plain = Dir.filePath("plain.png");
    const QString named = Dir.filePath("named.png");
    ASSERT_EQ(Plinthar({"--render", plain, "--size", "300x200", Wall}).Exit, 0);
    ASSERT_EQ(Plinthar({"--render", named, "--size", "300x200", "--view", "planometric", Wall}).Exit, 0);
    QFile a(plain), b(named);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

} // namespace
