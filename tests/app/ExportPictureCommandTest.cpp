// File > Export Picture... through the real frame: the dialog with its file
// chooser and options, the PNG that is the window's picture, SVG and PDF by
// the extension, a name of no picture format refused, a file that is there
// replaced only when the user says so, and a drawing left as it was.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/FrameStatusBar.h"
#include "dialogs/CDlgExportPicture.h"
#include "model/SharedSettings.h"
#include "view/ExportPictureCommand.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

// Drives the export through the frame's own menu entry, with the dialog behind it swapped by
// assigning to the reference ExportPictureDialog() returns. A test first sets the choice with
// Choose, then calls Export, then looks at the files under Dir, at the messages in Answers and at
// the view's state. The order matters, because the dialog function is called while the menu entry
// is being triggered.
class ExportPictureCommandTest : public DrawingWindowTest {
protected:
    void SetUp() override
    {
        DrawingWindowTest::SetUp();
        // Taken before a test can replace the function, so Saved holds the real dialog, which
        // TearDown puts back and one test runs.
        Saved = ExportPictureDialog();
        Layer& layers = TestLayers(View().State());
        layers.Slot(0)->Bricks = {{0, 0, 0, 3}, {150, 40, 5, 12}};
        // The bricks are written straight into the layer, so a redraw is asked for here. That also
        // keeps this paint out of the count a test takes before its export.
        View().RequestRedraw();
        Settle();
    }
    void TearDown() override
    {
        // The replacement captures this fixture, so leaving it installed would give later tests a
        // function with a dangling pointer.
        ExportPictureDialog() = Saved;
        DrawingWindowTest::TearDown();
    }

    // Answers the export dialog with `choice` and counts the calls.
    void Choose(const std::optional<ExportChoice>& choice)
    {
        // The choice is copied into the function, so callers may pass temporaries; an empty
        // optional plays the user's cancel.
        ExportPictureDialog() = [this, choice](CPlintharView&, const ExportChoice& start) {
            Starts.push_back(start);
            return choice;
        };
    }
    void Export()
    {
        // Brings the entry's enabled state up to date before it is checked. A failed ASSERT in
        // this helper leaves only Export, not the calling test, which runs on to its own checks.
        Frame->UpdateCommandUi();
        QAction* entry = MenuAction(CommandId::ExportPicture);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        Settle();
    }
    static QByteArray ReadAll(const QString& path)
    {
        // A file that cannot be opened reads as empty, so the checks on how it starts fail instead
        // of crashing.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ExportDialog Saved;
    std::vector<ExportChoice> Starts;
    QTemporaryDir Dir;
};

TEST_F(ExportPictureCommandTest, PngWithNoOptionIsTheWindowsPictureAndNothingElseChanges)
{
    // The capital extension shows that the format is picked without regard to case.
    const QString path = Dir.filePath("wall.PNG");
    Choose(ExportChoice{path, {}});
    const int paints = View().ScenePaintCount();
    const auto bricks = View().State().Layers().Slot(0)->Bricks;
    Export();
    ASSERT_EQ(Starts.size(), 1u);
    const QImage written(path, "PNG");
    ASSERT_FALSE(written.isNull());
    // Image comparison takes the pixel format into account, and a PNG may load in another one than
    // the view uses, so it is converted first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), View().Picture());
    EXPECT_EQ(View().ScenePaintCount(), paints) << "an export repaints nothing";
    EXPECT_EQ(View().State().Layers().Slot(0)->Bricks, bricks);
    EXPECT_TRUE(Answers.Texts().isEmpty());
}

TEST_F(ExportPictureCommandTest, SvgAndPdfAreTheWindowsSizeAndTheOptionsApply)
{
    const QSize size = View().size();
    const QString svg = Dir.filePath("wall.svg");
    Choose(ExportChoice{svg, {.DrawingOnly = true}});
    Export();
    const QByteArray text = ReadAll(svg);
    EXPECT_TRUE(text.startsWith("<?xml"));
    // One SVG unit is one window pixel: an 800 by 600 view gives "0 0 800 600".
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toUtf8()));
    EXPECT_FALSE(text.contains("<text")) << "the drawing only has no labels";

    const QString pdf = Dir.filePath("wall.Pdf");
    Choose(ExportChoice{pdf, {.WhiteBackground = true}});
    Export();
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF-"));
    // The page is the view's size with one point per pixel, so 800 by 600 gives [0 0 800.000000
    // 600.000000].
    EXPECT_TRUE(ReadAll(pdf).contains(
        QStringLiteral("/MediaBox [0 0 %1.000000 %2.000000]").arg(size.width()).arg(size.height()).toUtf8()));

    const QString png = Dir.filePath("white.png");
    Choose(ExportChoice{png, {.DrawingOnly = true, .WhiteBackground = true}});
    Export();
    const QImage white(png, "PNG");
    ASSERT_EQ(white.size(), View().Picture().size());
    // A background spot near the top right corner, at x 790 for a width of 800: white in the file,
    // still black in the view.
    EXPECT_EQ(white.pixel(size.width() - 10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(View().Picture().pixel(size.width() - 10, 10), qRgb(0, 0, 0)) << "the window's picture is kept";
    EXPECT_TRUE(Answers.Texts().isEmpty());
}

TEST_F(ExportPictureCommandTest, TheDialogChoosesTheFileInSaveModeAndRefusesOtherFormats)
{
    // Two dots in the name show that only the last suffix is replaced: site.v2.drw suggests
    // site.v2.png.
    const QString drawing = Dir.filePath("site.v2.drw");
    View().State().SetDrawingPath(drawing);
    const QString chosen = Dir.filePath("chosen.svg");
    Files.Answers = {chosen};
    QStringList steps;
    int dialogs = 0;
    // Works the real dialog from inside its own event loop.
    QTimer poll;
    // Export blocks while the modal dialog is open, so the timer must be running before it is
    // called.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Guarded, since accepting the dialog may destroy it before the last check below.
        QPointer<CDlgExportPicture> dialog = qobject_cast<CDlgExportPicture*>(QApplication::activeModalWidget());
        // The count rises only on ticks that find the dialog, and only the first such tick goes on
        // to work it.
        if (!dialog || dialogs++ > 0)
            return;
        steps << dialog->PathEdit()->text();
        EXPECT_EQ(dialog->parentWidget(), Frame);
        EXPECT_FALSE(dialog->DrawingOnlyBox()->isChecked());
        EXPECT_FALSE(dialog->WhiteBackgroundBox()->isChecked());
        // A name of no picture format: told so, and the dialog stays.
        dialog->PathEdit()->setText(Dir.filePath("wall.jpg"));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        dialog->BrowseButton()->click();
        steps << dialog->PathEdit()->text();
        dialog->WhiteBackgroundBox()->setChecked(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // If OK did not close the dialog, it is cancelled here, or Export would never return.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    ExportPictureDialog() = Saved;
    Export();
    for (int i = 0; i < 200 && dialogs == 0; ++i)
        QTest::qWait(10);
    poll.stop();

    ASSERT_EQ(dialogs, 1);
    // It starts beside the drawing, named after it.
    EXPECT_EQ(steps, (QStringList{Dir.filePath("site.v2.png"), chosen}));
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    // The chooser opens on the refused name, which was still in the field.
    EXPECT_EQ(Files.Calls[0].Path, Dir.filePath("wall.jpg"));
    EXPECT_EQ(Answers.Texts(),
              QStringList{"Cannot tell the format of wall.jpg:\npictures are written as PNG (.png), SVG (.svg) or PDF (.pdf)."});
    EXPECT_FALSE(QFile::exists(Dir.filePath("wall.jpg")));
    // The white fill shows that the box ticked in the dialog reached the writer.
    EXPECT_TRUE(ReadAll(chosen).contains("fill=\"#ffffff\""));
}

TEST_F(ExportPictureCommandTest, CancelWritesNothingAndAFolderIsRefused)
{
    Choose(std::nullopt);
    Export();
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
    ASSERT_TRUE(QDir(Dir.path()).mkdir("out.png"));
    Choose(ExportChoice{Dir.filePath("out.png"), {}});
    Export();
    EXPECT_EQ(Answers.Texts(),
              QStringList{"Export Picture:\nError: " + Dir.filePath("out.png") + " is a folder, not a file."});
    EXPECT_TRUE(QDir(Dir.filePath("out.png")).isEmpty());
}

TEST_F(ExportPictureCommandTest, AFileThatIsThereIsReplacedOnlyWhenTheUserSaysYes)
{
    struct Case {
        const char* name;
        PromptAnswer answer;
        QByteArray written; // how the file starts once replaced
    };
    // Each round writes the old content afresh, so the rounds using the same name do not depend on
    // each other.
    const Case cases[] = {
        {"wall.png", PromptAnswer::Yes, "\x89PNG"},
        {"wall.png", PromptAnswer::No, {}},
        {"wall.svg", PromptAnswer::Yes, "<?xml"},
        {"wall.PDF", PromptAnswer::No, {}},
        {"wall.pdf", PromptAnswer::Yes, "%PDF-"},
    };
    const QByteArray old = "the picture that was there\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.answer == PromptAnswer::Yes ? " Yes" : " No"));
        const QString path = Dir.filePath(c.name);
        {
            // The block closes the file, flushing the old bytes to disk before the export meets
            // it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(old);
        }
        Answers.Messages.clear();
        Answers.Answers = {c.answer};
        Choose(ExportChoice{path, {}});
        Export();
        // The file's own name, a warning, No the default.
        ASSERT_EQ(Answers.Messages.size(), 1);
        EXPECT_EQ(Answers.Messages[0].Text, QStringLiteral("%1 already exists. Replace it?").arg(c.name));
        EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::YesNo);
        EXPECT_EQ(Answers.Messages[0].Default, PromptDefault::No);
        EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
        const QByteArray bytes = ReadAll(path);
        if (c.answer == PromptAnswer::No) {
            EXPECT_EQ(bytes, old) << "No leaves the file as it was";
        } else {
            EXPECT_TRUE(bytes.startsWith(c.written));
            if (QByteArray(c.name).endsWith(".png")) {
                EXPECT_EQ(QImage(path, "PNG").convertToFormat(QImage::Format_RGB32), View().Picture());
            }
        }
        // Nothing is written beside it either.
        const QStringList names{"wall.png", "wall.svg", "wall.PDF", "wall.pdf"};
        // Hidden entries are listed too, so a leftover temporary file would be noticed. Files of
        // earlier rounds remain, hence all four names are allowed.
        for (const QString& entry : QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            EXPECT_TRUE(names.contains(entry)) << entry.toStdString();
    }
}

TEST_F(ExportPictureCommandTest, AnExportThatFailsNamesThePathAndTheReasonBesideItsBox)
{
    const QString missing = Dir.filePath("no folder/out.png");
    // With its suffix the name has 304 characters, above the usual limit of 255 bytes for one
    // name.
    const QString longName = Dir.filePath(QString(300, QLatin1Char('p')) + ".svg");
    const struct {
        QString Path;
        const char* Box;
        const char* Reason;
    } cases[] = {
        {missing, "Export Picture:\nError: failed to create/open file", "No such file or directory"},
        {longName, "Export Picture:\nError: failed to create/open file", "File name too long"},
        // A device that takes no bytes.
        {"/dev/full", "Export Picture:\nError: failed to write the picture.", "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason);
        Answers.Messages.clear();
        Choose(ExportChoice{c.Path, {}});
        Export();
        // The box gives the general failure only; the path and the system's reason go to the log
        // and the status bar. A single text also means that no replace question was asked, even
        // for the device, which exists.
        EXPECT_EQ(Answers.Texts(), QStringList{c.Box});
        const QString line = "Cannot write " + c.Path + ": " + c.Reason;
        EXPECT_EQ(View().State().DebugLog.Lines().last(), line);
        EXPECT_EQ(Frame->Status()->currentMessage(), line);
    }
}

} // namespace
