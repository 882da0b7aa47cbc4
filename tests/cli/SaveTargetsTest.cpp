// The command line's outputs on every kind of target: links followed and kept,
// other names, owners and modes kept, pipes and devices written into, folders
// and block devices refused, and no other byte on disk changed.

#include "support/SaveTargets.h"

#include "files/SaveFile.h"
#include "files/StyleFile.h"
#include "model/BuiltInStyles.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace savetargets;

// Runs the built program with --save-as, --save-styles and --render on many kinds of target and
// checks exit code, messages and bytes. SetUp saves one small drawing and keeps its bytes; SaveAs
// runs the program on a single target, checks what it says and hands those bytes to CheckTargets
// as the expected content. The device targets need private mounts, so their test starts itself
// again and the inner run does the checking. Exit stays -1 when a run crashed or did not finish,
// which no expected code matches.
struct Outcome {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

// The binary as a script runs it, without a display, as root or as nobody.
Outcome Plinthar(const QStringList& arguments, Saver as, const QString& dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Points the program's data folder at one the test chose, so a run neither reads the user's
    // own data nor writes there, and the test can look at what was left.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The user and group ids are changed by setpriv before the program starts, and the extra
    // groups dropped, so that no group right of the caller remains. The "--" ends setpriv's own
    // options; what follows is the command to run.
    if (as == Saver::Nobody)
        process.start(QStringLiteral("setpriv"), QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                             "--", QStringLiteral(PLINTHAR_BINARY)}
                                                     + arguments);
    else
        process.start(QStringLiteral(PLINTHAR_BINARY), arguments);
    Outcome run;
    // This is false on a timeout and also when the command could not be started, for example
    // without setpriv. The second wait after kill() lets the process end before QProcess is
    // destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "plinthar did not finish";
        return run;
    }
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

class SaveTargetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir makes its folder for the owner only. Without the chmod below, a run as
        // nobody could not reach the drawing.
        ASSERT_TRUE(Inputs.isValid());
        // Readable by nobody too.
        ::chmod(QFile::encodeName(Inputs.path()).constData(), 0755);
        Layer layers;
        layers.ResetToLayer0().Bricks = {{.X = -40, .Y = 7, .StyleId = 12, .Rotation = 17},
                                         {.X = 300, .Y = -2, .StyleId = 0, .Rotation = 3}};
        // The drawing is written by SaveDrawingFile in this process, and its bytes are what
        // --save-as must reproduce after reading the file and writing it again.
        ASSERT_EQ(SaveDrawingFile(Drawing, layers), SaveResult::Saved);
        QFile file(Drawing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        DrawingBytes = file.readAll();
        ASSERT_FALSE(DrawingBytes.isEmpty());
    }

    // --save-as to each target, with what it must say.
    QByteArray SaveAs(const Target& target, const QString& path, const QString& dataHome) const
    {
        const Outcome run = Plinthar({"--save-as", path, Drawing}, target.As, dataHome);
        EXPECT_TRUE(run.Out.isEmpty());
        // A refusal is exit 1 with the path and reason in the exact text. Success is also reported
        // on standard error, which leaves standard output free for the drawing itself.
        if (target.Outcome == Gives::Refused) {
            EXPECT_EQ(run.Exit, 1);
            EXPECT_EQ(run.Err, ("File Save As:\nError: " + path + " " + target.Refusal + "\n").toUtf8());
        } else {
            EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
            EXPECT_EQ(run.Err, "File Saved OK\n");
        }
        return DrawingBytes;
    }

    QTemporaryDir Inputs;
    // Inputs must stay declared above this member: members are initialised in that order, and this
    // path is built from it.
    const QString Drawing = Inputs.filePath("drawing.txt");
    QByteArray DrawingBytes;
};

TEST_F(SaveTargetsTest, SaveAsToEachKindOfFile)
{
    CheckTargets(FileTargets(), [this](const Target& t, const QString& path, const QString& data) {
        return SaveAs(t, path, data);
    });
}

TEST_F(SaveTargetsTest, SaveAsToDevicesOfOurOwn)
{
    // Holds a path only in the inner run, which checks the devices there and returns. The outer
    // run finds nothing here and goes on to start the inner one.
    const std::optional<QString> tmpfs = InsidePrivateMounts();
    if (tmpfs) {
        CheckTargets(DeviceTargets(), [this](const Target& t, const QString& path, const QString& data) {
            return SaveAs(t, path, data);
        }, *tmpfs);
        return;
    }
    QTemporaryDir mountPoint;
    const PrivateRun run = RerunInPrivateMounts(mountPoint.path());
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();
    EXPECT_EQ(run.Exit, 0) << run.Output.toStdString();
    // Exit 0 alone is not enough, since GoogleTest also ends with 0 when no test matched or the
    // test was skipped. The line proves that one really passed.
    EXPECT_TRUE(run.Output.contains("[  PASSED  ] 1 test")) << run.Output.toStdString();
    EXPECT_TRUE(QDir(mountPoint.path()).isEmpty()) << "the tmpfs stayed in its namespace";
}

// The standard output as a target, as scripts use it, for each kind of output;
// and a render or catalogue to a folder refused like a drawing.
TEST_F(SaveTargetsTest, EveryOutputGoesToStandardOutputAndNeverToAFolder)
{
    QTemporaryDir data;
    const Outcome drawing = Plinthar({"--save-as", "/dev/stdout", Drawing}, Saver::Self, data.path());
    EXPECT_EQ(drawing.Exit, 0) << drawing.Err.toStdString();
    // Equality, not a search: a single message mixed into standard output would break the drawing
    // for the script that reads it.
    EXPECT_EQ(drawing.Out, DrawingBytes);

    const Outcome styles = Plinthar({"--save-styles", "/dev/stdout"}, Saver::Self, data.path());
    EXPECT_EQ(styles.Exit, 0) << styles.Err.toStdString();
    QByteArray builtIn;
    {
        QBuffer buffer(&builtIn);
        buffer.open(QIODevice::WriteOnly);
        WriteStyles(buffer, BuiltInStyles());
    }
    EXPECT_EQ(styles.Out, builtIn);

    const Outcome render = Plinthar({"--render", "/dev/stdout", "--size", "64x48", Drawing}, Saver::Self, data.path());
    EXPECT_EQ(render.Exit, 0) << render.Err.toStdString();
    EXPECT_EQ(QImage::fromData(render.Out, "PNG").size(), QSize(64, 48));

    // The folder is named out.png so that --render accepts the extension and gets as far as the
    // target. The result is then exit 1, not the usage error.
    const QString folder = Inputs.filePath("out.png");
    ASSERT_TRUE(QDir(Inputs.path()).mkdir("out.png"));
    for (const QStringList& arguments : {QStringList{"--render", folder, Drawing}, QStringList{"--save-styles", folder}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments, Saver::Self, data.path());
        EXPECT_EQ(run.Exit, 1);
        EXPECT_TRUE(run.Err.contains(("File Save As:\nError: " + folder + " is a folder, not a file.").toUtf8()))
            << run.Err.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    // None of the runs above may leave a file in the data folder.
    EXPECT_TRUE(FilesBelow(data.path()).isEmpty());
}

} // namespace
