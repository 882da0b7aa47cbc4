// --render's picture formats and options: parsed, refused, and run end to end.

#include "cli/CommandLine.h"
#include "RunPlinthar.h"
#include "files/DrawingFile.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"
#include "render/ViewZoom.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks picture output at two levels: ParseCommandLine is called directly for options it takes
// and refuses, and the built program is run through Plinthar() and judged by its exit code,
// messages and files. The fixture tests write the same two-layer drawing into a temporary folder,
// render it there and read the result back with ReadAll. PNG is compared byte for byte with a
// picture painted here by PaintScene; SVG and PDF are judged by their first bytes and a few
// markers. ReadAll gives empty bytes for a file it cannot open, so a missing picture fails the
// comparison that follows.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two layers: three bricks below, one above; style 999 is missing.
const QByteArray Drawing = "LayerName\r\nGround\r\nLevel\r\n0\r\n"
                           "Bricktype:\r\n0\r\nRotation:\r\n3\r\nXPosition:\r\n0\r\nYPosition:\r\n0\r\n"
                           "Bricktype:\r\n5\r\nRotation:\r\n0\r\nXPosition:\r\n100\r\nYPosition:\r\n0\r\n"
                           "Bricktype:\r\n999\r\nRotation:\r\n3\r\nXPosition:\r\n10\r\nYPosition:\r\n10\r\n"
                           "LayerName\r\nUpper\r\nLevel\r\n65\r\n"
                           "Bricktype:\r\n4\r\nRotation:\r\n20\r\nXPosition:\r\n40\r\nYPosition:\r\n0\r\n";

// GoogleTest builds a new fixture for each TEST_F, so a picture written by one test cannot be
// found by another. QTemporaryDir removes the folder and its contents when the fixture goes.
class RenderPicture : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }
    // The QFile closes as the function returns, so the bytes are on disk before the program is
    // started on the returned path. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString WriteDrawing() const
    {
        QFile file(Path("wall.drw"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Drawing);
        return file.fileName();
    }
};

TEST(RenderOptions, PictureOptionsAndFormatsAreParsed)
{
    struct Case {
        QStringList Arguments;
        bool DrawingOnly;
        bool White;
    };
    // The options may come in any order, before or after --render, and the extension in any case.
    // Black gives the same WhiteBackground as no --background at all, and /dev/stdout is taken
    // although it has no extension.
    const Case good[] = {
        {{"--render", "a.png"}, false, false},
        {{"--render", "a.SVG", "--drawing-only"}, true, false},
        {{"--background", "white", "--render", "a.Pdf"}, false, true},
        {{"--render", "a.pdf", "--background", "black", "--drawing-only", "w.drw"}, true, false},
        {{"--render", "/dev/stdout", "--background", "white"}, false, true},
    };
    for (const Case& c : good) {
        const ParsedCommandLine parsed = ParseCommandLine(c.Arguments);
        // Stops here on a refused line, because the checks below dereference Options.
        ASSERT_TRUE(parsed.Options) << c.Arguments.join(' ').toStdString() << ": " << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options->DrawingOnly, c.DrawingOnly);
        EXPECT_EQ(parsed.Options->WhiteBackground, c.White);
    }
    struct Bad {
        QStringList Arguments;
        const char* Error;
    };
    // Each text is only a part of the expected message. In dir.png/wall.tiff the folder's .png
    // must not count: the format comes from the file name alone.
    const Bad bad[] = {
        {{"--render", "wall.jpg"}, "PNG (.png), SVG (.svg) or PDF (.pdf)"},
        {{"--render", "wall.svgz", "w.drw"}, "\"wall.svgz\""},
        {{"--render", "dir.png/wall.tiff"}, "cannot tell the format"},
        {{"--render", "a.png", "--background", "grey"}, "--background: expected white or black"},
        {{"--render", "a.png", "--background"}, "--background: missing value"},
        {{"--render", "a.png", "--drawing-only", "--drawing-only"}, "--drawing-only given twice"},
        {{"--count", "--drawing-only", "w.drw"}, "--drawing-only does not apply to --count"},
        {{"--background", "white", "w.drw"}, "--background needs a command"},
    };
    for (const Bad& c : bad) {
        const ParsedCommandLine parsed = ParseCommandLine(c.Arguments);
        EXPECT_FALSE(parsed.Options) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(c.Error))) << parsed.Error.toStdString();
    }
    for (const char* option : {"--drawing-only", "--background white", "OUT.svg", "PDF"})
        EXPECT_TRUE(UsageText().contains(QLatin1StringView(option))) << option;
}

TEST_F(RenderPicture, AnyOtherExtensionIsAUsageErrorAndNothingIsWritten)
{
    const QString drawing = WriteDrawing();
    for (const char* name : {"wall.jpg", "wall.SVGZ", "wall.bmp"}) {
        SCOPED_TRACE(name);
        const Outcome run = Plinthar({"--render", Path(name), drawing});
        // Exit 2 marks a usage error; the fixture's drawing is valid, so only the extension can be
        // the cause.
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Err.contains("PNG (.png), SVG (.svg) or PDF (.pdf)")) << run.Err.toStdString();
        EXPECT_FALSE(QFile::exists(Path(name)));
    }
    // Looks at the whole folder after the three runs, so a picture left under some other name
    // would show up as well.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"wall.drw"});
}

TEST_F(RenderPicture, PngStaysTheWindowsPictureByteForByte)
{
    // The picture as --render has always made it: the scene on a black
    // image of the window's size, the labels on it too, saved as PNG.
    const QString drawing = WriteDrawing();
    struct Case {
        QStringList Options;
        QSize Size;
        std::function<void(DrawingState&, SharedSettings&)> Set;
        double Zoom = 1.0;
    };
    const Case cases[] = {
        {{}, {1280, 800}, [](DrawingState&, SharedSettings&) {}},
        {{"--size", "700x500", "--active-layer", "1", "--show-grid", "--grid-width", "115", "--offset", "20,-30"},
         {700, 500},
         [](DrawingState&, SharedSettings& s) {
             s.SetActiveLayer(1);
             s.SetShowGrid(true);
             s.SetGridWidth(115);
             s.SetDisplayOffsetX(20);
             s.SetDisplayOffsetY(-30);
         }},
        {{"--zoom", "1/4", "--offset", "100,50"},
         {1280, 800},
         [](DrawingState&, SharedSettings& s) {
             s.SetDisplayOffsetX(100);
             s.SetDisplayOffsetY(50);
         },
         0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const QString out = Path("WALL.PNG");
        const Outcome run = Plinthar(QStringList{"--render", out} + c.Options + QStringList{drawing});
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();

        SharedSettings s;
        s.ResetForNewView();
        DrawingState v;
        Layer layers;
        ASSERT_EQ(ReadDrawingFile(drawing, layers).Result, OpenResult::Read);
        v.Document.ResetDrawing(std::move(layers));
        c.Set(v, s);
        QImage image(c.Size, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            PaintContext ctx{painter, painter, c.Size, v, s};
            if (c.Zoom != 1.0)
                ctx.Zoom = ZoomAboutDisplayOrigin(c.Zoom, v.Layers(), s);
            PaintScene(ctx);
        }
        QBuffer expected;
        expected.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&expected, "PNG"));
        EXPECT_EQ(ReadAll(out), expected.data());
    }
}

TEST_F(RenderPicture, SvgAndPdfAreWrittenByTheirExtensionInAnyCase)
{
    const QString drawing = WriteDrawing();
    struct Case {
        const char* Name;
        const char* Starts;
    };
    for (const Case& c : {Case{"wall.svg", "<?xml"}, Case{"WALL.SVG", "<?xml"}, Case{"wall.pdf", "%PDF-"},
                          Case{"Wall.Pdf", "%PDF-"}}) {
        SCOPED_TRACE(c.Name);
        // The size differs from the 1280x800 expected without --size, so the viewBox and MediaBox
        // checks below prove that the option reached both formats.
        const Outcome run = Plinthar({"--render", Path(c.Name), "--size", "640x480", "--drawing-only", "--background",
                                  "white", drawing});
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_TRUE(ReadAll(Path(c.Name)).startsWith(c.Starts));
    }
    // These read the files left by the loop. One pixel of --size is one unit in either format:
    // 640x480 gives a viewBox of 640 by 480 and a PDF page of 640 by 480 points.
    EXPECT_TRUE(ReadAll(Path("wall.svg")).contains("viewBox=\"0 0 640 480\""));
    EXPECT_FALSE(ReadAll(Path("wall.svg")).contains("<text"));
    EXPECT_TRUE(ReadAll(Path("wall.pdf")).contains("/MediaBox [0 0 640.000000 480.000000]"));
}

TEST_F(RenderPicture, AFileThatIsThereIsReplacedWithoutAQuestion)
{
    // As command-line tools do: a script has nobody to answer.
    const QString drawing = WriteDrawing();
    for (const char* name : {"old.png", "old.svg", "old.pdf"}) {
        SCOPED_TRACE(name);
        const QString fresh = Path(QStringLiteral("fresh-") + name);
        const Outcome first = Plinthar({"--render", fresh, "--size", "320x200", drawing});
        ASSERT_EQ(first.Exit, 0) << first.Err.toStdString();
        {
            QFile file(Path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the picture that was there\n");
        }
        const Outcome over = Plinthar({"--render", Path(name), "--size", "320x200", drawing});
        EXPECT_EQ(over.Exit, 0);
        EXPECT_EQ(over.Err, first.Err) << "nothing more is said";
        EXPECT_FALSE(over.Err.contains("already exists"));
        if (QByteArray(name).endsWith(".png")) {
            EXPECT_EQ(ReadAll(Path(name)), ReadAll(fresh));
        } else {
            EXPECT_FALSE(ReadAll(Path(name)).contains("the picture that was there"));
            EXPECT_EQ(ReadAll(Path(name)).left(5), ReadAll(fresh).left(5));
        }
    }
}

} // namespace
