// plinthar --check-overlaps run as a script runs it: the pairs on standard
// output a line each, then their number, and the exit status 0 when no bricks
// overlap, 3 when some do, 1 when the drawing cannot be read, 2 for a usage error.

#include "RunPlinthar.h"

#include "files/DrawingFile.h"
#include "files/SaveFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The default brick as a stretcher along X, 53.75 long.
PlacedBrick Stretcher(std::int32_t x) { return {.X = x, .Y = 0, .StyleId = 0, .Rotation = 7}; }

class CheckOverlapsRun : public ::testing::Test {
protected:
    QTemporaryDir Dir;

    // Layer 0 holds `ground`; layer 1, 21 up, `upper`.
    QString WriteDrawing(const QString& name, std::vector<PlacedBrick> ground, std::vector<PlacedBrick> upper = {})
    {
        Layer layers;
        layers.ResetToLayer0().Bricks = std::move(ground);
        DrawingLayer course(QStringLiteral("Layer 1"), 21);
        course.Bricks = std::move(upper);
        layers.InsertLayer(1, course);
        const QString path = Dir.filePath(name);
        EXPECT_EQ(SaveDrawingFile(path, layers), SaveResult::Saved);
        return path;
    }
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(CheckOverlapsRun, PairsAndTheirNumberWithTheStatusToMatch)
{
    // A brick on end on layer 1 reaches down between layer 0's first two
    // bricks, which are laid 50 apart, 3.75 into each other.
    const PlacedBrick onEnd{.X = 22, .Y = 0, .StyleId = 0, .Rotation = 4};
    struct Case {
        const char* What;
        std::vector<PlacedBrick> Ground, Upper;
        int Exit;
        QByteArray Out;
    };
    const Case cases[] = {
        {"three pairs", {Stretcher(0), Stretcher(50), Stretcher(200)}, {onEnd}, 3,
         "Layer 0 brick 0 at 0,0 overlaps layer 0 brick 1 at 50,0\n"
         "Layer 0 brick 0 at 0,0 overlaps layer 1 brick 0 at 22,0\n"
         "Layer 0 brick 1 at 50,0 overlaps layer 1 brick 0 at 22,0\n"
         "3 pairs of bricks overlap.\n"},
        {"one pair", {Stretcher(0), Stretcher(50)}, {}, 3,
         "Layer 0 brick 0 at 0,0 overlaps layer 0 brick 1 at 50,0\n"
         "1 pair of bricks overlaps.\n"},
        {"a bonded wall", {Stretcher(0), Stretcher(58)}, {Stretcher(29)}, 0, "No bricks overlap.\n"},
        {"no bricks", {}, {}, 0, "No bricks overlap.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Outcome run = Plinthar({"--check-overlaps", WriteDrawing("wall.drw", c.Ground, c.Upper)});
        EXPECT_EQ(run.Exit, c.Exit) << run.Err.toStdString();
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    }
}

TEST_F(CheckOverlapsRun, BricksAreSizedByTheStylesGiven)
{
    // Style 0 only 100 mm long: bricks 50 apart clear each other by 25.
    const QString styles = WriteFile("short.sty", "StyleName:\r\nShort brick\r\nHeight\r\n65\r\nWidth\r\n102\r\n"
                                                  "Length\r\n100\r\nID\r\n0\r\n");
    const QString drawing = WriteDrawing("pair.drw", {Stretcher(0), Stretcher(50)});
    const Outcome run = Plinthar({"--check-overlaps", "--styles", styles, drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "No bricks overlap.\n");
    EXPECT_TRUE(run.Err.contains("1  brick styles loaded.")) << run.Err.toStdString();
    EXPECT_EQ(Plinthar({"--check-overlaps", drawing}).Exit, 3);
}

TEST_F(CheckOverlapsRun, FilesThatCannotBeReadAndUsageErrors)
{
    const QString drawing = WriteDrawing("pair.drw", {Stretcher(0), Stretcher(50)});
    const QString missing = Dir.filePath("missing.drw");
    struct Case {
        QStringList Arguments;
        int Exit;
        QString Err;
    };
    const QString openFailed = "File Open:\nError: failed to open the file " + missing + ": No such file or directory\n";
    const Case cases[] = {
        {{"--check-overlaps", missing}, 1, openFailed},
        {{"--check-overlaps", "--styles", missing, drawing}, 1, openFailed},
        {{"--check-overlaps"}, 2, "plinthar: --check-overlaps: missing DRAWING\nTry 'plinthar --help'.\n"},
        {{"--check-overlaps", "--active-layer", "1", drawing},
         2,
         "plinthar: --active-layer does not apply to --check-overlaps\nTry 'plinthar --help'.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Outcome run = Plinthar(c.Arguments);
        EXPECT_EQ(run.Exit, c.Exit);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_EQ(run.Err, c.Err.toUtf8());
    }
}

} // namespace
