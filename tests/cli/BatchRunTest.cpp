// The plinthar binary run end to end in batch mode: outputs byte for byte, exit statuses and messages.

#include "files/BoundedRead.h"
#include "files/SaveFile.h"
#include "model/BuiltInStyles.h"
#include "support/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

namespace {

// A run that timed out comes back with these defaults. No test expects an exit status of -1, so
// its status check fails as well and shows the output as empty.
struct Outcome {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

// GoogleTest builds a new fixture object for each TEST_F, so every test starts with an empty
// folder and no settings. That is why names such as count.drw can recur from test to test.
class BatchRun : public ::testing::Test {
protected:
    // The folder and its contents are deleted when the fixture is destroyed at the end of the
    // test.
    QTemporaryDir Dir;
    // Variables set for the program on each run; none of the machine's own
    // bound on file sizes reaches it, so the default holds unless set here.
    QProcessEnvironment Settings;

    // Joins the name to the folder and touches no file, so it serves for outputs still to be
    // written and for inputs that must be missing.
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // Writes without the Text flag, so CR LF and bytes above 7F reach the disk as given. An
    // existing file of that name is replaced. The QFile destructor flushes and closes the file on
    // return, before a test can hand the path to the program.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Gives empty bytes both for an empty file and for one that cannot be opened. Two missing
    // files would therefore compare equal, so a comparison needs some other check that a file was
    // written.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the binary as a script would on a machine without any display,
    // with `input` piped to its standard input when given.
    Outcome Plinthar(const QStringList& arguments, int timeoutMs = 120000,
                     const std::optional<QByteArray>& input = std::nullopt) const
    {
        // Starts from the full environment of the test run, so that the program still finds what
        // it needs there, such as library paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", MaxFileBytesVariable})
            environment.remove(QString::fromLatin1(name));
        // Must come after the removals. MaxFileBytesVariable is among the names removed, so
        // inserting first would throw away the bound that a test has just set.
        environment.insert(Settings);
        QProcess process;
        process.setProcessEnvironment(environment);
        // Returns before the program is up. If it cannot be started at all, waitForFinished below
        // gives false and the test fails there.
        process.start(QStringLiteral(PLINTHAR_BINARY), arguments);
        if (input) {
            process.write(*input);
            // Gives the program an end of file once the input has been written. Without it, a run
            // that reads standard input to its end would wait until the timeout.
            process.closeWriteChannel();
        }
        Outcome run;
        // QProcess goes on collecting both output streams while it waits, so a long report cannot
        // fill a pipe and block the program.
        if (!process.waitForFinished(timeoutMs)) {
            // Kill and then wait, so that the process is gone before its QProcess object is
            // destroyed. The failure is recorded with ADD_FAILURE because the fatal ASSERT macros
            // cannot be used in a function that returns a value.
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "plinthar did not finish";
            return run;
        }
        // Catches a crash, for which the exit code has no meaning. The text after << is evaluated
        // when the check fails and not otherwise, so in a normal run the error bytes are still
        // unread and go to run.Err below.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAllStandardError().toStdString();
        run.Exit = process.exitCode();
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
        return run;
    }
};

// Builds one layer in the drawing format, label and value on alternate lines. Each brick is given
// as style, rotation, x, y: {5, 0, 100, 0} becomes Bricktype 5, Rotation 0, XPosition 100,
// YPosition 0. An empty list gives a layer with a name and a level alone. The colons matter: the
// brick labels have one, LayerName and Level have none.
QByteArray LayerBlock(const char* name, int level, std::initializer_list<std::array<int, 4>> bricks)
{
    // The explicit QByteArray makes the + a concatenation, since two plain C strings cannot be
    // added.
    QByteArray bytes = QByteArray("LayerName\r\n") + name + "\r\nLevel\r\n" +
                       QByteArray::number(level) + "\r\n";
    for (const auto& [style, rotation, x, y] : bricks)
        bytes += "Bricktype:\r\n" + QByteArray::number(style) + "\r\nRotation:\r\n" +
                 QByteArray::number(rotation) + "\r\nXPosition:\r\n" + QByteArray::number(x) +
                 "\r\nYPosition:\r\n" + QByteArray::number(y) + "\r\n";
    return bytes;
}

// Styles 3, 5, 3, 7 on layer 0; style 4 twice and an unknown style on layer 1.
QByteArray CountDrawing()
{
    // The second layer has level 65 but is called Layer 1 in the report: layers are numbered by
    // their place in the file, not by their level.
    return LayerBlock("Ground", 0, {{3, 3, 0, 0}, {5, 0, 100, 0}, {3, 3, 0, 100}, {7, 3, 50, 50}}) +
           LayerBlock("Upper", 65, {{4, 3, 0, 0}, {999, 3, 10, 0}, {4, 3, 20, 0}});
}

// Within a layer the style met last for the first time comes first: 3, 5, 3, 7 is listed as 7, 5,
// 3. The totals do the same over the whole drawing, so first appearances 3, 5, 7, 4, 999 come out
// as 999, 4, 7, 5, 3. Style 999 is in no catalogue and has a count but no name. The blank before
// each CR LF belongs to the format.
const QByteArray CountReport = "Brick Count\r\n"
                               "Active layer 1\r\n"
                               "Layer 0\r\n"
                               "Style 7 Floor Tile 316*316 Count 1 \r\n"
                               "Style 5 Slip SL.1.4 Count 1 \r\n"
                               "Style 3 Slip SL.1.2 Count 2 \r\n"
                               "Layer 1\r\n"
                               "Style 999 Count 1 \r\n"
                               "Style 4 Slip SL.1.3 Count 2 \r\n"
                               "\r\n"
                               "Count totals\r\n"
                               "Style 999 Count 1 \r\n"
                               "Style 4 Slip SL.1.3 Count 2 \r\n"
                               "Style 7 Floor Tile 316*316 Count 1 \r\n"
                               "Style 5 Slip SL.1.4 Count 1 \r\n"
                               "Style 3 Slip SL.1.2 Count 2 \r\n";

// Only the start and one option of the help text are checked, so it can be reworded freely, while
// the version line must match in full, with its single LF.
TEST_F(BatchRun, VersionAndHelp)
{
    const Outcome version = Plinthar({"--version"});
    EXPECT_EQ(version.Exit, 0);
    EXPECT_EQ(version.Out, "Plinthar, Version 1.0.0.4\n");
    const Outcome help = Plinthar({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage:"));
    EXPECT_TRUE(help.Out.contains("--render OUT.png"));
}

TEST_F(BatchRun, CountWritesExactlyTheReport)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    // The active layer shows up in the second line of the report. Left out, it is 0, as the next
    // test's report has it.
    const Outcome run = Plinthar({"--count", "--active-layer", "1", drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, CountReport);
}

TEST_F(BatchRun, CountWritesNamesAsUtf8)
{
    // The style file is Latin-1: byte E9 is e acute, which standard output carries as C3 A9.
    const QString styles = WriteFile("latin1.sty", "StyleName:\r\nBrique \xe9maill\xe9\r\n"
                                                   "Height\r\n65\r\nWidth\r\n100\r\n"
                                                   "Length\r\n215\r\nID\r\n3\r\n");
    const QString drawing = WriteFile("one.drw", LayerBlock("Layer 0", 0, {{3, 3, 0, 0}}));
    const Outcome run = Plinthar({"--count", "--styles", styles, drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    // A \x escape takes in every hex digit that follows it. These end properly because m, a
    // backslash and a blank are not hex digits. A name with a letter from a to f or a digit right
    // after the escape would need the literal split in two.
    EXPECT_EQ(run.Out, "Brick Count\r\nActive layer 0\r\nLayer 0\r\n"
                       "Style 3 Brique \xc3\xa9maill\xc3\xa9 Count 1 \r\n"
                       "\r\nCount totals\r\n"
                       "Style 3 Brique \xc3\xa9maill\xc3\xa9 Count 1 \r\n");
    // The count of loaded styles goes to standard error, which keeps standard output to the bare
    // report. The two blanks after the number are part of the message.
    EXPECT_TRUE(run.Err.contains("1  brick styles loaded.")) << run.Err.toStdString();
}

// Takes the catalogue through a full circle: the program saves it, the bytes are compared with
// those written in this process, the saved file then serves for a count, and the loaded styles are
// saved once more.
TEST_F(BatchRun, SavedBuiltInStylesCountAsTheBuiltInOnes)
{
    const QString styles = Path("built-in.sty");
    const Outcome save = Plinthar({"--save-styles", styles});
    // Fatal, because every later step reads the file that this run should have written.
    ASSERT_EQ(save.Exit, 0) << save.Err.toStdString();
    EXPECT_TRUE(save.Out.isEmpty());
    // The file is what the writer makes of the built-in catalogue.
    const QString expected = Path("expected.sty");
    ASSERT_EQ(SaveStyleFile(expected, BuiltInStyles()), SaveResult::Saved);
    EXPECT_EQ(ReadFile(styles), ReadFile(expected));

    const QString drawing = WriteFile("count.drw", CountDrawing());
    const Outcome count = Plinthar({"--count", "--styles", styles, "--active-layer", "1", drawing});
    EXPECT_EQ(count.Exit, 0) << count.Err.toStdString();
    // The same report as with the built-in styles, so names and numbers have come through the file
    // unchanged.
    EXPECT_EQ(count.Out, CountReport);
    EXPECT_TRUE(count.Err.contains("51  brick styles loaded.")) << count.Err.toStdString();

    // Saving a loaded catalogue again gives the same bytes.
    const Outcome again = Plinthar({"--save-styles", Path("again.sty"), "--styles", styles});
    EXPECT_EQ(again.Exit, 0) << again.Err.toStdString();
    EXPECT_EQ(ReadFile(Path("again.sty")), ReadFile(styles));
}

// An empty style file is not itself an error. The count fails when there are bricks to look up and
// no styles to look them up in, and then nothing is written to standard output, not even the
// heading.
TEST_F(BatchRun, CountWithEmptyCatalogueFails)
{
    const QString styles = WriteFile("empty.sty", QByteArray());
    const QString drawing = WriteFile("count.drw", CountDrawing());
    const Outcome run = Plinthar({"--count", "--styles", styles, drawing});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains("There are no brick styles loaded")) << run.Err.toStdString();

    // Without bricks no style line is due, so the report is still written.
    const QString bare = WriteFile("bare.drw", LayerBlock("Layer 0", 0, {}));
    const Outcome empty = Plinthar({"--count", "--styles", styles, bare});
    EXPECT_EQ(empty.Exit, 0) << empty.Err.toStdString();
    // The one layer has no bricks and so gets no "Layer 0" line. The headings are all that
    // remains.
    EXPECT_EQ(empty.Out, "Brick Count\r\nActive layer 0\r\n\r\nCount totals\r\n");
}

// The original is written by SaveDrawingFile in this process, then read and written again by the
// program. The values are picked from the awkward ends: negative positions, style 0, rotations up
// to 23 and a layer name outside ASCII.
TEST_F(BatchRun, SaveAsRoundTripsAWrittenDrawing)
{
    Layer layers;
    layers.ResetToLayer0().Bricks = {{.X = -40, .Y = 7, .StyleId = 12, .Rotation = 17},
                                     {.X = 300, .Y = -2, .StyleId = 0, .Rotation = 3}};
    // In a QStringLiteral \xe9 is one UTF-16 unit, U+00E9, so the name holds e acute whatever the
    // encoding of the source.
    DrawingLayer upper(QStringLiteral("Second course \xe9"), 65);
    upper.Bricks = {{.X = 1, .Y = 2, .StyleId = 50, .Rotation = 23}};
    layers.InsertLayer(1, upper);
    const QString original = Path("original.drw");
    ASSERT_EQ(SaveDrawingFile(original, layers), SaveResult::Saved);

    const QString copy = Path("copy.drw");
    const Outcome run = Plinthar({"--save-as", copy, original});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(ReadFile(copy), ReadFile(original));
    // Without this the comparison above would also pass if both files were missing or empty.
    EXPECT_FALSE(ReadFile(copy).isEmpty());
}

// Checks sample pixels instead of a whole reference image: one point inside each of the three
// visible faces and two points on the background.
TEST_F(BatchRun, RenderPaintsTheBrickFacesOnBlack)
{
    // Style 9 (100 wide, 440 long, 215 high), code 3, at the layer origin.
    const QString drawing = WriteFile("one.drw", LayerBlock("Layer 0", 0, {{9, 3, 0, 0}}));
    struct Case {
        QStringList Options;
        QSize Size;
        QPoint Shift; // where the display offset moves the brick
    };
    // The first case pins the default size of 1280 x 800 and no offset. The second shows that an
    // offset moves the picture by as many pixels: the point read at (560, 335) in the first is
    // read at (660, 385) in the second.
    const Case cases[] = {
        {{}, QSize(1280, 800), QPoint(0, 0)},
        {{"--size", "900x500", "--offset", "100,50"}, QSize(900, 500), QPoint(100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const QString png = Path("out.png");
        // Both cases write to the same path. With the old picture gone, a run that writes nothing
        // cannot pass on the one before it.
        QFile::remove(png);
        QStringList arguments{"--render", png};
        arguments += c.Options;
        arguments += drawing;
        const Outcome run = Plinthar(arguments);
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        // The format is named, so a picture in any other format fails to load and leaves a null
        // image.
        const QImage image(png, "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.Size);
        // Sets the alpha byte to FF, so the face checks compare red, green and blue alone.
        auto at = [&](int x, int y) { return image.pixel(QPoint(x, y) + c.Shift) | 0xFF000000u; };
        EXPECT_EQ(at(560, 335), 0xFFA2920Du); // +Y side
        EXPECT_EQ(at(610, 265), 0xFFE3F43Bu); // top
        EXPECT_EQ(at(620, 300), 0xFFE3F49Fu); // +X side
        // These two points are not shifted with the brick but taken from the image's edges: (1200,
        // 100) and (100, 780) in the first case, (820, 100) and (100, 480) in the second. Both lie
        // clear of the brick in either case.
        EXPECT_EQ(image.pixel(c.Size.width() - 80, 100), 0xFF000000u);
        EXPECT_EQ(image.pixel(100, c.Size.height() - 20), 0xFF000000u);
    }
}

// Each command is given an input it cannot read or an output it cannot create. Every such failure
// must exit with 1, as opposed to 2 for a mistake in the arguments, and leave standard output
// empty.
TEST_F(BatchRun, UnreadableOrUnwritableFilesFail)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    const QString missing = Path("no such.drw");
    // The folder no-dir is never made, so creating a file in it fails even though the test may
    // write everywhere else in its folder.
    const QString noDir = Path("no-dir/out");
    struct Case {
        QStringList Arguments;
        QString Message;
    };
    // The fixed words, then the path as given and the system's reason on the same line.
    const QString openFailed = "File Open:\nError: failed to open the file ";
    const QString createFailed = "File Save As:\nError: failed to create/open file ";
    const QString noEntry = ": No such file or directory\n";
    const Case cases[] = {
        {{"--count", missing}, openFailed + missing + noEntry},
        {{"--count", Dir.path()}, openFailed + Dir.path() + ": Is a directory\n"},
        {{"--count", "--styles", missing, drawing}, openFailed + missing + noEntry},
        {{"--count", "--styles", Dir.path(), drawing}, openFailed + Dir.path() + ": Is a directory\n"},
        {{"--save-as", Path("copy.drw"), missing}, openFailed + missing + noEntry},
        {{"--render", Path("out.png"), missing}, openFailed + missing + noEntry},
        {{"--save-styles", Path("s.sty"), "--styles", missing}, openFailed + missing + noEntry},
        {{"--save-as", noDir, drawing}, createFailed + noDir + noEntry},
        {{"--save-styles", noDir}, createFailed + noDir + noEntry},
        {{"--render", noDir, drawing}, createFailed + noDir + noEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Outcome run = Plinthar(c.Arguments);
        EXPECT_EQ(run.Exit, 1);
        EXPECT_TRUE(run.Out.isEmpty());
        // Searched for rather than compared, so further lines on standard error do not matter
        // here.
        EXPECT_TRUE(run.Err.contains(c.Message.toUtf8())) << run.Err.toStdString();
    }
    // These were the outputs named in the runs whose drawing was missing. A failed read must not
    // leave an output file behind.
    EXPECT_FALSE(QFile::exists(Path("copy.drw")));
    EXPECT_FALSE(QFile::exists(Path("out.png")));
}

// Covers values out of range or not numeric, an option without its value, an unknown option, a
// second drawing, and commands that lack their file. The first part checks the shape of the answer
// for all of them, the end checks the exact words for two.
TEST_F(BatchRun, UsageErrorsExitWithTwoAndOneLineThatPointsToHelp)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    const QString png = Path("out.png");
    const QStringList cases[] = {
        {"--render", png, "--size", "0x0", drawing},
        {"--render", png, "--grid-width", "-5", drawing},
        {"--render", png, "--view-mode", "9", drawing},
        {"--count", "--active-layer", "abc", drawing},
        {"--count", "--active-layer"},
        {"--frobnicate"},
        {"--count", drawing, drawing},
        {"--render"},
        {"--save-as"},
        {"--count"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith("plinthar: ")) << run.Err.toStdString();
        // The mistake on one line, then the pointer to the usage, never the usage itself.
        const QList<QByteArray> lines = run.Err.split('\n');
        // Two lines that each end in LF split into three pieces, the last one empty. The check is
        // fatal because the lines are indexed next.
        ASSERT_EQ(lines.size(), 3) << run.Err.toStdString();
        EXPECT_EQ(lines[1], "Try 'plinthar --help'.");
        EXPECT_TRUE(lines[2].isEmpty());
        EXPECT_FALSE(run.Err.contains("Usage:")) << run.Err.toStdString();
    }
    // The first three cases name a picture and a readable drawing, so this shows that arguments
    // are refused before any output is made.
    EXPECT_FALSE(QFile::exists(png));
    // The line names the mistake.
    EXPECT_EQ(Plinthar({"--frobnicate"}).Err, "plinthar: unknown option --frobnicate\nTry 'plinthar --help'.\n");
    EXPECT_EQ(Plinthar({"--count", "--active-layer", "abc", drawing}).Err,
              "plinthar: --active-layer: expected a whole number, got \"abc\"\nTry 'plinthar --help'.\n");
}

// Compares the short options with what the long ones print, so a change to the help text or the
// version needs no change here.
TEST_F(BatchRun, ShortFormsOfHelpAndVersion)
{
    const Outcome help = Plinthar({"--help"});
    const Outcome version = Plinthar({"--version"});
    // Both pairs must have the same type, a QStringList and a QByteArray, or the braced list
    // cannot be looped over.
    for (const auto& [arguments, expected] :
         {std::pair{QStringList{"-h"}, help.Out}, std::pair{QStringList{"-V"}, version.Out}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 0);
        EXPECT_EQ(run.Out, expected);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    }
    EXPECT_TRUE(help.Out.contains("-h | --help")) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains("-V | --version")) << help.Out.toStdString();
}

// A file counts as a drawing when it has a line that is exactly LayerName. A colon after it or
// small letters do not pass, and neither do Level and Bricktype alone. Without such a line the
// file is still read and the command still succeeds, but with a warning. A file of no bytes is let
// through silently, while one with a single blank line is warned about.
TEST_F(BatchRun, FilesThatHoldNoDrawingAreReadWithAWarning)
{
    const QString empty = WriteFile("empty.drw", QByteArray());
    const QString copy = Path("copy.drw");
    const QString png = Path("out.png");
    struct Input {
        // Used both as the name of the file and in the expected warning, which gives the name
        // without its folder.
        const char* Name;
        QByteArray Bytes;
        bool Warned;
    };
    // The PNG bytes are given with their length, 16, because they contain zeros. Without it the
    // array would end at the first zero, after 8 bytes.
    const Input inputs[] = {
        {"photo.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true},
        {"notes.txt", "Level\r\n0\r\nBricktype:\r\n3\r\n", true},
        {"colon.drw", "LayerName:\r\nGround\r\nLevel\r\n0\r\n", true},
        {"case.drw", "layername\r\nGround\r\n", true},
        {"blank", "\r\n", true},
        // A drawing all the same: its first layer need not come first, nor have CR LF.
        {"later.drw", "notes\r\nLayerName\r\nGround\r\nLevel\r\n0\r\n", false},
        {"lf.drw", "LayerName\nGround\nLevel\n0\n", false},
        {"empty.drw", QByteArray(), false},
    };
    // The report of an empty file is the yardstick for the warned inputs. It is checked not to be
    // empty, since otherwise runs that print nothing would match it.
    const QByteArray emptyReport = Plinthar({"--count", empty}).Out;
    ASSERT_FALSE(emptyReport.isEmpty());
    for (const Input& input : inputs) {
        const QString path = WriteFile(input.Name, input.Bytes);
        const QByteArray warning = QByteArray("Warning: ") + input.Name +
                                   " holds no Plinthar drawing. It is read as one empty layer.\n";
        const QStringList commands[] = {{"--count"}, {"--render", png}, {"--save-as", copy}};
        for (const QStringList& command : commands) {
            SCOPED_TRACE((command.first() + " " + input.Name).toStdString());
            // All runs share these two output paths, so each must start without the files of the
            // run before.
            QFile::remove(copy);
            QFile::remove(png);
            const Outcome run = Plinthar(command + QStringList{path});
            // Read as before: done, with the outputs of an empty drawing.
            EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
            // Compares two truth values, so it fails for a missing warning as well as for one too
            // many.
            EXPECT_EQ(run.Err.contains(warning), input.Warned) << run.Err.toStdString();
            if (!input.Warned) {
                EXPECT_FALSE(run.Err.contains("Warning")) << run.Err.toStdString();
            } else if (command.first() == "--count") {
                EXPECT_EQ(run.Out, emptyReport);
            } else if (command.first() == "--save-as") {
                // The one empty layer that stands in for the file has a name and a level of its
                // own, Layer 0 at 0. Nothing of the input text goes into the copy.
                EXPECT_EQ(ReadFile(copy), "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n");
            }
            // Stands apart from the branches above, so that a picture is required for real
            // drawings as well as for the warned files.
            if (command.first() == "--render") {
                EXPECT_FALSE(QImage(png, "PNG").isNull());
            }
        }
    }
}

// A pipe that a writer keeps filling: `cat` of `source` into it, until its
// reader goes away.
class PipeWriter {
public:
    // Opening a pipe for writing blocks until someone opens it for reading, so this is left to a
    // child process and the test can go on to start the reader. The paths are passed as $0 and $1
    // and not put into the command text, so the shell does not interpret blanks or quotes in them.
    // With exec, cat takes the place of the shell and a later kill reaches it directly.
    PipeWriter(const QString& fifo, const QString& source)
    {
        Writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec cat \"$0\" > \"$1\""), source, fifo});
        EXPECT_TRUE(Writer.waitForStarted());
    }
    // Once the reader is gone, cat fails on its next write and ends by itself. If the pipe was
    // never opened for reading, the child would hang in its open, and the kill after five seconds
    // ends that.
    ~PipeWriter()
    {
        if (!Writer.waitForFinished(5000)) {
            Writer.kill();
            Writer.waitForFinished();
        }
    }

private:
    QProcess Writer;
};

// The bound on file sizes the runs that read to it are given: a few MiB read
// in a moment, where the default bound would take a slow machine minutes.
constexpr qint64 LoweredBound = qint64(6) << 20;

// Makes a file that has the given size and reads as zeros but takes up next to no disk space.
// Returns the path so that a test can create and name the file in one step.
QString Sparse(const QString& path, qint64 size)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size)); // sparse: no byte of it is written
    return path;
}

TEST_F(BatchRun, FilesTooLargeToBeDrawingsAreRefused)
{
    // Plinthar() passes this on in every run below. 6 MiB is 6,291,456 bytes.
    Settings.insert(QString::fromLatin1(MaxFileBytesVariable), QString::number(LoweredBound));
    // One byte over the bound, the smallest file that must be refused.
    const QString big = Sparse(Path("big.drw"), LoweredBound + 1);
    const QString fifo = Path("endless");
    // Must not go on without the pipe: the shell's redirection would create an ordinary file in
    // its place, and /dev/zero would fill the disk through it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString drawing = WriteFile("count.drw", CountDrawing());
    struct Source {
        QString Path;
        bool Pipe;
    };
    // The plain file states its size beforehand. The device and the pipe state none that helps and
    // never end, so they can be refused only after more bytes than the bound have arrived.
    const Source sources[] = {{big, false}, {"/dev/zero", false}, {fifo, true}};
    const QString out = Path("out");
    const QStringList commands[] = {{"--count"}, {"--render", out}, {"--save-as", out}};
    for (const Source& source : sources) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE((command.first() + " " + source.Path).toStdString());
            // Holds a writer for the pipe source alone. It is built in place because a QProcess
            // cannot be copied, and it is destroyed at the end of each pass, so every command gets
            // a fresh writer on the same pipe.
            std::optional<PipeWriter> writer;
            if (source.Pipe)
                writer.emplace(fifo, QStringLiteral("/dev/zero"));
            // Far longer than the bound takes to read, far shorter than a hang.
            const Outcome run = Plinthar(command + QStringList{source.Path}, 60000);
            EXPECT_EQ(run.Exit, 1);
            EXPECT_TRUE(run.Out.isEmpty());
            // Named as given, folders and all.
            EXPECT_TRUE(run.Err.contains((source.Path + " is too large to be a drawing").toUtf8()))
                << run.Err.toStdString();
            // A refused input must stop the command before it creates its output.
            EXPECT_FALSE(QFile::exists(out));
        }
    }
    // The bound holds for style files as well, with a message of its own. The drawing here is
    // small and readable, so the refusal can only come from the styles.
    const Outcome styles = Plinthar({"--count", "--styles", "/dev/zero", drawing}, 60000);
    EXPECT_EQ(styles.Exit, 1);
    EXPECT_TRUE(styles.Out.isEmpty());
    EXPECT_TRUE(styles.Err.contains("/dev/zero is too large to be a brick-style file")) << styles.Err.toStdString();
}

// Runs three files, at the lowered bound, one byte over it and one byte over the default, against
// each way to set the variable. Which bound was in force shows in which files are refused.
TEST_F(BatchRun, TheBoundOnFileSizesIsTheSettingOrElse256MiB)
{
    constexpr qint64 defaultBound = qint64(256) << 20;
    // Files of zeros: read as one empty layer when within the bound; a file
    // over the default is refused by its size, without a byte read.
    const QString atLowered = Sparse(Path("lowered.drw"), LoweredBound);
    const QString overLowered = Sparse(Path("over-lowered.drw"), LoweredBound + 1);
    const QString overDefault = Sparse(Path("over-default.drw"), defaultBound + 1);
    struct Case {
        const char* Label;
        std::optional<QString> Setting; // none: not set at all
        qint64 Bound;
    };
    // A positive whole number of bytes is taken as the bound. Everything else falls back to the
    // default: a variable that is set but empty, zero, a negative number and a number with a unit.
    const Case cases[] = {
        {"not set", std::nullopt, defaultBound},
        {"a number of bytes", QString::number(LoweredBound), LoweredBound},
        {"nothing", QString(), defaultBound},
        {"zero", QStringLiteral("0"), defaultBound},
        {"a negative number", QStringLiteral("-") + QString::number(LoweredBound), defaultBound},
        {"a number with a unit", QStringLiteral("6M"), defaultBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // Settings outlives each pass, so the value of the last case has to go. Otherwise a case
        // without a setting would run with its neighbour's.
        Settings.clear();
        if (c.Setting)
            Settings.insert(QString::fromLatin1(MaxFileBytesVariable), *c.Setting);
        for (const QString& path : {atLowered, overLowered, overDefault}) {
            const QString name = QFileInfo(path).fileName();
            SCOPED_TRACE(name.toStdString());
            // The bound itself is still allowed. With the lowered bound 6,291,456 > 6,291,456 is
            // false and the file is read, while 6,291,457 is refused. With the default both are
            // read, and 268,435,457 is refused in every case.
            const bool refused = QFileInfo(path).size() > c.Bound;
            const Outcome run = Plinthar({"--count", path}, 60000);
            EXPECT_EQ(run.Exit, refused ? 1 : 0) << run.Err.toStdString();
            // This and the next two checks tie the report and both messages to the same flag: a
            // file is either refused as too large or read with the warning that it holds no
            // drawing, never both.
            EXPECT_EQ(run.Out.startsWith("Brick Count\r\n"), !refused);
            EXPECT_EQ(run.Err.contains((name + " is too large to be a drawing").toUtf8()), refused)
                << run.Err.toStdString();
            EXPECT_EQ(run.Err.contains((name + " holds no Plinthar drawing").toUtf8()), !refused)
                << run.Err.toStdString();
        }
    }
}

TEST_F(BatchRun, PipesAndFilesThatAreNotDrawingsAreReadAsBefore)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    const QString fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        // Lives in a block of its own, so cat has ended before the next run starts. The source is
        // an ordinary file here, so the pipe comes to an end and the count can finish.
        const PipeWriter writer(fifo, drawing);
        const Outcome run = Plinthar({"--count", "--active-layer", "1", fifo}, 60000);
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, CountReport);
    }
    // The same drawing through standard input, which Plinthar() closes after the last byte so that
    // the reader sees the end.
    const Outcome piped = Plinthar({"--count", "--active-layer", "1", "/dev/stdin"}, 60000, CountDrawing());
    EXPECT_EQ(piped.Exit, 0) << piped.Err.toStdString();
    EXPECT_EQ(piped.Out, CountReport);

    // A photo is read as the one empty layer, and written as one; a drawing
    // of 51 layers is read as its first 50, with the editor's warning, and
    // the copy that lacks the last is no success.
    std::string layers;
    // Layers L0 to L50, without bricks. The last, L50, is the one past the limit.
    for (int i = 0; i < 51; ++i)
        layers += "LayerName\r\nL" + std::to_string(i) + "\r\nLevel\r\n0\r\n";
    const QString png = WriteFile("wall.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString many = WriteFile("many.drw", QByteArray::fromStdString(layers));
    const QString copy = Path("copy.drw");
    // The order matters for the check after the loop: many.drw comes last, so the copy left behind
    // is the one made from it.
    for (const QString& input : {png, many}) {
        SCOPED_TRACE(input.toStdString());
        const Outcome count = Plinthar({"--count", input});
        EXPECT_EQ(count.Exit, 0) << count.Err.toStdString();
        EXPECT_TRUE(count.Out.startsWith("Brick Count\r\n"));
        const Outcome save = Plinthar({"--save-as", copy, input});
        // For many.drw the file is written and the message says so, yet the status is 1, so that a
        // script does not take the shortened copy for a complete one.
        EXPECT_EQ(save.Exit, input == png ? 0 : 1) << save.Err.toStdString();
        EXPECT_TRUE(save.Err.contains("File Saved OK")) << save.Err.toStdString();
        // Each is named in its own warning.
        const QByteArray warning = "Warning: wall.png holds no Plinthar drawing.";
        const QByteArray layersLost =
            "Warning: many.drw: 1 layer after the 50th was not read; saving will not keep them.\n";
        EXPECT_EQ(save.Err.contains(warning), input == png) << save.Err.toStdString();
        EXPECT_EQ(save.Err.contains(layersLost), input == many) << save.Err.toStdString();
        EXPECT_EQ(count.Err.contains(layersLost), input == many) << count.Err.toStdString();
    }
    EXPECT_EQ(ReadFile(copy).count("LayerName\r\n"), 50);
    // Saves the one-layer drawing over the copy with 50 layers. The comparison that follows shows
    // that nothing of the longer file is left at its end.
    EXPECT_EQ(Plinthar({"--save-as", copy, png}).Exit, 0);
    EXPECT_EQ(ReadFile(copy), "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n");
}

// Rows in the CSV end in LF, unlike the CR LF of the text report. The layer column is blank in the
// totals, and the volume and mortar columns are blank in the rows by layer.
const QByteArray CsvHeader =
    "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n";

// Volume and mortar go by the count without waste: style 4 has 3 with waste, but its volume is
// that of 2. Volumes have nine decimals, which is exact to the cubic millimetre, and mortar has
// six. Style 999 has a count and its waste but blanks for name, sizes and volumes, as none of them
// is known.
TEST_F(BatchRun, CountAsCsvWithWasteWritesTheBillOfBricks)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    // 10 %: 1 -> 2 and 2 -> 3. Volumes: 2 x 215 x 40 x 65 = 1,118,000 mm3,
    // 316 x 316 x 7 = 698,992, 215 x 50 x 65 = 698,750, 2 x 215 x 30 x 65 = 838,500.
    // Mortar at 10 mm: a 215 x 65 face takes 225 x 75 - 215 x 65 = 2,900 mm2, so
    // 2 x 2,900 x 40 = 232,000 mm3, 2,900 x 50 = 145,000, 2 x 2,900 x 30 = 174,000;
    // the tile (326 x 17 - 316 x 7) x 316 = 3,330 x 316 = 1,052,280.
    const QByteArray expected = CsvHeader +
                                ",999,,,,,1,2,,\n"
                                ",4,Slip SL.1.3,215,40,65,2,3,0.001118000,0.000232\n"
                                ",7,Floor Tile 316*316,316,316,7,1,2,0.000698992,0.001052\n"
                                ",5,Slip SL.1.4,215,50,65,1,2,0.000698750,0.000145\n"
                                ",3,Slip SL.1.2,215,30,65,2,3,0.000838500,0.000174\n";
    const Outcome run = Plinthar({"--count", "--csv", "--waste", "10", drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, expected);
    // Nothing at all on standard error: the message about loaded styles appears when a style file
    // is given, and here the built-in ones are used.
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();

    // Without --waste the allowance is 0: both counts agree. --active-layer
    // changes nothing in the CSV.
    const Outcome plain = Plinthar({"--count", "--csv", "--active-layer", "1", drawing});
    EXPECT_EQ(plain.Exit, 0) << plain.Err.toStdString();
    const CsvTable table = ReadCsv(plain.Out);
    ASSERT_TRUE(table.Error.isEmpty()) << table.Error.toStdString();
    // The header and one row for each of the five styles. Fatal, as the rows are indexed below.
    ASSERT_EQ(table.Records.size(), 6);
    // Skips the header. Counted from 0, column 6 is count and column 7 is count_with_waste.
    for (const QStringList& row : table.Records.mid(1))
        EXPECT_EQ(row[6], row[7]);

    // The text report is as before.
    const Outcome report = Plinthar({"--count", "--active-layer", "1", drawing});
    EXPECT_EQ(report.Out, CountReport);
}

TEST_F(BatchRun, CountAsCsvCarriesLatin1NamesAsUtf8AndKeepsTheirBlanks)
{
    // Byte E9 is e acute in the Latin-1 style file.
    const QString styles = WriteFile("latin1.sty", "StyleName:\r\nBrique \xe9maill\xe9, \"rouge\" \r\n"
                                                   "Height\r\n65\r\nWidth\r\n100\r\n"
                                                   "Length\r\n215\r\nID\r\n3\r\n");
    // Two bricks of the one style, turned differently, which makes a single row with count 2.
    const QString drawing = WriteFile("one.drw", LayerBlock("Layer 0", 0, {{3, 3, 0, 0}, {3, 0, 300, 0}}));
    const Outcome run = Plinthar({"--count", "--csv", "--waste", "100", "--styles", styles, drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    // The name contains a comma and quotes, so the field is quoted and its inner quotes are
    // doubled, with the blank at its end kept. By hand: waste of 100 % makes 2 into 4, the volume
    // is 2 x 215 x 100 x 65 = 2,795,000 mm3, and the mortar is 2 x 2,900 x 100 = 580,000 mm3.
    EXPECT_EQ(run.Out, CsvHeader +
                           ",3,\"Brique \xc3\xa9maill\xc3\xa9, \"\"rouge\"\" \",215,100,65,2,4,0.002795000,0.000580\n");
    const CsvTable table = ReadCsv(run.Out);
    ASSERT_TRUE(table.Error.isEmpty()) << table.Error.toStdString();
    ASSERT_EQ(table.Records.size(), 2);
    // Reading the row back must undo the quoting and give the name exactly as the style file has
    // it.
    EXPECT_EQ(table.Records[1][2], QString::fromLatin1("Brique \xe9maill\xe9, \"rouge\" "));
    const Outcome layers = Plinthar({"--count", "--csv", "--by-layer", "--waste", "100", "--styles", styles, drawing});
    EXPECT_EQ(layers.Exit, 0) << layers.Err.toStdString();
    EXPECT_EQ(layers.Out, CsvHeader + "0,3,\"Brique \xc3\xa9maill\xc3\xa9, \"\"rouge\"\" \",215,100,65,2,4,,\n");
    EXPECT_TRUE(run.Err.contains("1  brick styles loaded.")) << run.Err.toStdString();
}

TEST_F(BatchRun, CountAsCsvOfNoBricksIsTheHeaderAndOfNoStylesFailsAsTheReportDoes)
{
    const QString empty = WriteFile("empty.sty", QByteArray());
    const QString bare = WriteFile("bare.drw", LayerBlock("Layer 0", 0, {}));
    // With no bricks there is no style to look up, so even an empty catalogue is no error and the
    // output is the header alone.
    for (const QStringList& extra : {QStringList(), QStringList{"--styles", empty}, QStringList{"--by-layer"}}) {
        const Outcome run = Plinthar(QStringList{"--count", "--csv", "--waste", "5"} + extra + QStringList{bare});
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, CsvHeader);
    }
    const QString counted = WriteFile("count.drw", CountDrawing());
    // The same empty catalogue with bricks to count fails, for totals and for rows by layer alike,
    // and the header is not written either.
    for (const QStringList& extra : {QStringList(), QStringList{"--by-layer"}}) {
        const Outcome none = Plinthar(QStringList{"--count", "--csv", "--styles", empty} + extra + QStringList{counted});
        EXPECT_EQ(none.Exit, 1);
        EXPECT_TRUE(none.Out.isEmpty());
        EXPECT_TRUE(none.Err.contains("There are no brick styles loaded")) << none.Err.toStdString();
    }
}

// Three courses of a small wall: default bricks (215 x 102 x 65), half bats
// (102 x 102 x 65) and one concrete block (440 x 100 x 215).
QByteArray WallDrawing()
{
    // Four bricks to a course, twelve in all. The styles are 0 for the default brick, 1 for the
    // half bat and 9 for the block.
    return LayerBlock("Course 1", 0, {{0, 3, 0, 0}, {1, 3, 58, 0}, {0, 3, 87, 0}, {0, 3, 145, 0}}) +
           LayerBlock("Course 2", 21, {{1, 3, 0, 0}, {0, 3, 29, 0}, {1, 3, 87, 0}, {0, 3, 116, 0}}) +
           LayerBlock("Course 3", 42, {{9, 3, 0, 0}, {0, 3, 116, 0}, {0, 3, 174, 0}, {0, 3, 232, 0}});
}

TEST_F(BatchRun, CountAsCsvTotalsAreTheOrderAndByLayerRowsTheCourses)
{
    const QString drawing = WriteFile("wall.drw", WallDrawing());
    // By hand: default bricks 3 + 2 + 3 = 8, half bats 1 + 2 = 3, one block: 12.
    // With 5 %: 8.4 -> 9, 3.15 -> 4, 1.05 -> 2. Volumes: 8 x 215 x 102 x 65 =
    // 11,403,600 mm3; 3 x 102 x 102 x 65 = 2,028,780; 440 x 100 x 215 = 9,460,000.
    // Mortar at 10 mm, each brick (L + 10)(H + 10) - LH over its width:
    // 8 x (225 x 75 - 215 x 65) x 102 = 8 x 2,900 x 102 = 2,366,400 mm3;
    // 3 x (112 x 75 - 102 x 65) x 102 = 3 x 1,770 x 102 = 541,620 -> 0.000542;
    // (450 x 225 - 440 x 215) x 100 = 6,650 x 100 = 665,000.
    const QByteArray totals = CsvHeader +
                              ",9,Concrete block H215 W100 L440,440,100,215,1,2,0.009460000,0.000665\n"
                              ",1,Half bat,102,102,65,3,4,0.002028780,0.000542\n"
                              ",0,Default brick,215,102,65,8,9,0.011403600,0.002366\n";
    // Waste is added to the total of each style and then rounded up once, so eight default bricks
    // become 9.
    const Outcome run = Plinthar({"--count", "--csv", "--waste", "5", drawing});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, totals);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    EXPECT_EQ(Plinthar({"--count", "--csv", "--mortar", "10", "--waste", "5", drawing}).Out, totals)
        << "10 mm is the default";

    // Course by course, newest style first in each; the same twelve bricks.
    const QByteArray courses = CsvHeader +
                               "0,1,Half bat,102,102,65,1,2,,\n"
                               "0,0,Default brick,215,102,65,3,4,,\n"
                               "1,0,Default brick,215,102,65,2,3,,\n"
                               "1,1,Half bat,102,102,65,2,3,,\n"
                               "2,0,Default brick,215,102,65,3,4,,\n"
                               "2,9,Concrete block H215 W100 L440,440,100,215,1,2,,\n";
    // Here waste is rounded up in each course, so the rows add up to more than the totals. Default
    // bricks 3, 2 and 3 become 4, 3 and 4, together 11 against 9, and half bats 1 and 2 become 2
    // and 3, together 5 against 4.
    const Outcome byLayer = Plinthar({"--count", "--csv", "--by-layer", "--waste", "5", drawing});
    EXPECT_EQ(byLayer.Exit, 0) << byLayer.Err.toStdString();
    EXPECT_EQ(byLayer.Out, courses);
    // Also shows that the options can come in any order, with the drawing between them.
    EXPECT_EQ(Plinthar({"--by-layer", "--mortar", "0", "--count", drawing, "--csv", "--waste", "5"}).Out, courses)
        << "the layer rows have no mortar to change";

    // Another mortar width: none gives none; 12 mm gives (227 x 77 - 215 x 65)
    // x 102 = 3,504 x 102 = 357,408 a brick, 2,859,264 for eight;
    // (114 x 77 - 102 x 65) x 102 = 2,148 x 102 = 219,096, 657,288 for three;
    // (452 x 227 - 440 x 215) x 100 = 8,004 x 100 = 800,400.
    struct Case {
        const char* mortar;
        // In the order of the expected rows, the style that appears last in the wall first.
        QByteArray block, bats, bricks;
    };
    const Case cases[] = {
        {"0", "0.000000", "0.000000", "0.000000"},
        {"12", "0.000800", "0.000657", "0.002859"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mortar);
        // Run without waste, so the two count columns agree. The volumes stay the same for every
        // mortar width.
        const Outcome other = Plinthar({"--count", "--csv", "--mortar", c.mortar, drawing});
        EXPECT_EQ(other.Exit, 0) << other.Err.toStdString();
        EXPECT_EQ(other.Out, CsvHeader + ",9,Concrete block H215 W100 L440,440,100,215,1,1,0.009460000," + c.block +
                                 "\n,1,Half bat,102,102,65,3,3,0.002028780," + c.bats +
                                 "\n,0,Default brick,215,102,65,8,8,0.011403600," + c.bricks + "\n");
    }

    // One brick at the default 10 mm: (225 x 75 - 215 x 65) x 102 = 295,800 mm3.
    const QString one = WriteFile("one.drw", LayerBlock("Layer 0", 0, {{0, 3, 0, 0}}));
    // 295,800 mm3 is 0.0002958 m3 and shows as 0.000296, so the mortar is rounded to the nearest
    // and not cut off.
    EXPECT_EQ(Plinthar({"--count", "--csv", one}).Out,
              CsvHeader + ",0,Default brick,215,102,65,1,1,0.001425450,0.000296\n");
}

TEST_F(BatchRun, BadWasteIsAUsageError)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    // The limit is 100, which another test uses with success. Fractions and an empty value are
    // refused as well. The last two cases are about place: --waste without --csv, and --csv with a
    // command other than --count.
    const QStringList cases[] = {
        {"--count", "--csv", "--waste", "101", drawing},
        {"--count", "--csv", "--waste", "-5", drawing},
        {"--count", "--csv", "--waste", "7.5", drawing},
        {"--count", "--csv", "--waste", "", drawing},
        {"--count", "--csv", drawing, "--waste"},
        {"--count", "--waste", "10", drawing},
        {"--render", Path("out.png"), "--csv", drawing},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith("plinthar: ")) << run.Err.toStdString();
        // The message must name the option at fault. The last case has no --waste, so there --csv
        // is looked for.
        EXPECT_TRUE(run.Err.contains(arguments.contains("--waste") ? "--waste" : "--csv")) << run.Err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Path("out.png")));
}

TEST_F(BatchRun, ByLayerAndMortarWithoutCsvOrOutOfRangeAreUsageErrors)
{
    const QString drawing = WriteFile("count.drw", CountDrawing());
    struct Case {
        QStringList arguments;
        QByteArray error;
    };
    // The third case lacks --csv for both options, and --by-layer is the one reported. The value
    // -1 is taken as the argument of --mortar and refused by its range, not read as an option.
    // Both ends of the range, 0 and 1000, are allowed.
    const Case cases[] = {
        {{"--count", "--by-layer", drawing}, "plinthar: --by-layer needs --csv\n"},
        {{"--count", "--mortar", "10", drawing}, "plinthar: --mortar needs --csv\n"},
        {{"--count", "--by-layer", "--mortar", "5", drawing}, "plinthar: --by-layer needs --csv\n"},
        {{"--count", "--csv", "--mortar", "1001", drawing},
         "plinthar: --mortar: expected a mortar width in mm from 0 to 1000, got \"1001\"\n"},
        {{"--count", "--csv", "--mortar", "-1", drawing},
         "plinthar: --mortar: expected a mortar width in mm from 0 to 1000, got \"-1\"\n"},
        {{"--count", "--csv", "--by-layer", "--by-layer", drawing}, "plinthar: --by-layer given twice\n"},
        {{"--render", Path("out.png"), "--by-layer", drawing}, "plinthar: --by-layer does not apply to --render\n"},
        {{"--save-as", Path("out.drw"), "--mortar", "10", drawing}, "plinthar: --mortar does not apply to --save-as\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = Plinthar(c.arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        // Compared in full, so exactly one mistake is reported even when the arguments hold two.
        EXPECT_EQ(run.Err, c.error + "Try 'plinthar --help'.\n");
    }
    EXPECT_FALSE(QFile::exists(Path("out.png")));
    EXPECT_FALSE(QFile::exists(Path("out.drw")));
}

} // namespace
