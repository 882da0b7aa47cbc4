// --render's --zoom: the factors it takes and refuses, and its pictures: 1 is
// today's file byte for byte, other factors scale the layers and not the panel.

#include "cli/CommandLine.h"
#include "RunPlinthar.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Tests --zoom from the parser to the finished picture. ParseZoomFactor is tried alone on good and
// bad texts, ParseCommandLine on whole argument lists, and the ZoomRender fixture then runs the
// built program on a drawing it writes itself. Its pictures are compared with one rendered without
// --zoom, so no stored reference image is needed. Both ends of the range, 1/16 and 8, are allowed.
TEST(ZoomOption, FactorsFromASixteenthToEightAsDecimalsOrFractions)
{
    // The range is checked on the value, not on the parts: 16/2 passes because it gives 8. A
    // decimal may start with its point, and leading zeros do not matter.
    const std::pair<const char*, double> good[] = {
        {"1", 1.0},        {"2", 2.0},      {"0.25", 0.25}, {".5", 0.5},     {"8", 8.0},
        {"8.0", 8.0},      {"0.0625", 1.0 / 16}, {"1/16", 1.0 / 16}, {"1/4", 0.25}, {"2/3", 2.0 / 3},
        {"3/2", 1.5},      {"16/2", 8.0},   {"007", 7.0},
    };
    for (const auto& [text, factor] : good) {
        const std::optional<double> parsed = ParseZoomFactor(QString::fromLatin1(text));
        ASSERT_TRUE(parsed) << text;
        EXPECT_DOUBLE_EQ(*parsed, factor) << text;
    }
    // 0.06 and 1/17 (about 0.059) fall just below 0.0625, 8.01 and 17/2 (8.5) just above 8. The
    // rest are forms that a general number parser might accept, such as signs, exponents,
    // hexadecimal, spaces and a decimal inside a fraction.
    for (const char* text : {"", "0", "0.06", "8.01", "9", "1/17", "17/2", "-1", "-0.5", "+2", "1e0", "0x2",
                             "abc", "1.", ".", "1..5", "1.2.3", "1/0", "/4", "4/", "1/2/3", "0.5/1", "inf", "nan",
                             " 2", "2 ", "2%", "1,5"})
        EXPECT_FALSE(ParseZoomFactor(QString::fromLatin1(text))) << '"' << text << '"';
}

TEST(ZoomOption, TheCommandLineTakesItForRenderOnly)
{
    const ParsedCommandLine good = ParseCommandLine({"--render", "a.png", "--zoom", "1/4", "w.drw"});
    ASSERT_TRUE(good.Options) << good.Error.toStdString();
    // Compared exactly, which is sound because 1/4 has an exact binary value.
    EXPECT_EQ(good.Options->Zoom, 0.25);
    EXPECT_FALSE(ParseCommandLine({"--render", "a.png", "w.drw"}).Options->Zoom) << "unset is Actual Size";

    // A value that starts with a dash is treated in two ways: -2 is read as a factor and refused
    // as one, while --size after --zoom means that the value is missing.
    const std::pair<QStringList, const char*> bad[] = {
        {{"--render", "a.png", "--zoom", "9"},
         "--zoom: expected a zoom factor from 1/16 to 8, such as 0.25, 2 or 1/4, got \"9\""},
        {{"--render", "a.png", "--zoom", "-2"}, "--zoom: expected a zoom factor"},
        {{"--render", "a.png", "--zoom"}, "--zoom: missing value"},
        {{"--render", "a.png", "--zoom", "--size", "5x5"}, "--zoom: missing value"},
        {{"--render", "a.png", "--zoom", "2", "--zoom", "2"}, "--zoom given twice"},
        {{"--count", "--zoom", "2", "w.drw"}, "--zoom does not apply to --count"},
        {{"--zoom", "2"}, "--zoom needs a command"},
    };
    for (const auto& [arguments, error] : bad) {
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        EXPECT_FALSE(parsed.Options) << arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(error))) << parsed.Error.toStdString();
    }
    EXPECT_TRUE(UsageText().contains("[--zoom F]"));
}

class ZoomRender : public ::testing::Test {
protected:
    QTemporaryDir Dir;

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Two layers of blocks in front of the origin, with the grid shown.
    QString Drawing()
    {
        // Each layer gets four blocks, at X 40, 100, 160 and 220. The second layer lies at level
        // 65 and Y 30, so the two do not cover the same place.
        QByteArray text;
        for (int layer = 0; layer < 2; ++layer) {
            text += "LayerName\r\nLayer " + QByteArray::number(layer) + "\r\nLevel\r\n" +
                    QByteArray::number(layer * 65) + "\r\n";
            for (int i = 0; i < 4; ++i)
                text += "Bricktype:\r\n9\r\nRotation:\r\n3\r\nXPosition:\r\n" + QByteArray::number(40 + 60 * i) +
                        "\r\nYPosition:\r\n" + QByteArray::number(30 * layer) + "\r\n";
        }
        const QString path = Dir.filePath("wall.drw");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Writes the drawing anew for each call, with the same bytes, so that the pictures differ only
    // by the zoom arguments. An unreadable picture comes back as empty bytes.
    QByteArray Render(const QString& name, const QStringList& zoom)
    {
        const QString png = Dir.filePath(name);
        QStringList arguments{"--render", png, "--show-grid", "--offset", "20,-40", "--active-layer", "1"};
        arguments += zoom;
        arguments += Drawing();
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        return Read(png);
    }
};

TEST_F(ZoomRender, ZoomOneIsTodaysFileAndOtherZoomsScaleTheLayersOnly)
{
    const QByteArray plain = Render("plain.png", {});
    // Without this, two failed renders would both be empty and would pass as equal below.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(Render("one.png", {"--zoom", "1"}), plain) << "byte for byte";
    EXPECT_EQ(Render("one-over-one.png", {"--zoom", "1/1"}), plain);

    const QImage actual = QImage::fromData(plain, "PNG");
    // The top left area that holds the sample panel and labels; zoomed layers must not change a
    // pixel inside it.
    const QRect panel(0, 0, 440, 245);
    for (const char* factor : {"0.25", "2", "1/3"}) {
        SCOPED_TRACE(factor);
        const QImage zoomed = QImage::fromData(Render("zoomed.png", {"--zoom", factor}), "PNG");
        ASSERT_EQ(zoomed.size(), actual.size());
        // Guards the panel check below, which a zoom without any effect would pass too.
        EXPECT_NE(zoomed, actual);
        EXPECT_EQ(zoomed.copy(panel), actual.copy(panel)) << "the sample panel and labels keep their size";
    }
    // A bad factor writes nothing and says why.
    const QString png = Dir.filePath("bad.png");
    // 0.01 is below 1/16, so this is a usage error with exit 2, found before the picture file is
    // created.
    const Outcome run = Plinthar({"--render", png, "--zoom", "0.01", Drawing()});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_TRUE(run.Err.contains("--zoom: expected a zoom factor from 1/16 to 8")) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

} // namespace
