// A long session: every dialog opened and closed 500 times through the real
// main window, with real message boxes, leaves the heap as it found it; so do
// a wall laid and undone, and a picture exported, 500 times each.

#include "ShellFixture.h"
#include "app/MessageBoxPrompts.h"
#include "model/DrawingState.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// The sanitizer's run-time provides it even where its header is not installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace {

// Bytes in use on the heap: the sanitizer's own count in its build, where
// malloc's statistics do not see its allocator.
std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Deletes what was closed and lets every paint and posted call run.
void Settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Closes each modal dialog or message box as a user would with Escape (or
// with OK, where the dialog's work is what is measured), once it has been
// painted on screen.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(bool accept = false)
    {
        qApp->installEventFilter(this);
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [this, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog != Painted)
                return;
            ++Closed;
            accept ? dialog->accept() : dialog->reject();
        });
        Poll.start();
    }
    ~ModalCloser() override { qApp->removeEventFilter(this); }
    int Closed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window paints itself before its children, in one pass.
        if (event->type() == QEvent::Paint && watched == QApplication::activeModalWidget())
            Painted = qobject_cast<QDialog*>(watched);
        return false;
    }

private:
    QTimer Poll;
    QPointer<QDialog> Painted;
};

// Closes the one modeless dialog a command left open; false when there is none.
bool CloseModelessDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
            dialog->close();
            return true;
        }
    return false;
}

struct DialogCase {
    const char* Name;
    std::function<void(CMainFrame&)> Open;
    // Modeless dialogs stay open after their command and are closed here.
    bool Modeless = false;
    // The dialog is answered with OK, and this says whether its work was done.
    std::function<bool(CMainFrame&)> Used = {};
};

// What is measured is the command, not the painting or encoding of a large
// picture 530 times over.
void SmallWindow(CMainFrame& f)
{
    if (f.width() > 480)
        f.resize(480, 360);
}

bool WallLaidAndUndone(CMainFrame& f)
{
    const DrawingState& state = f.ActiveView()->State();
    const QUndoStack& stack = state.Document.UndoStack();
    const DrawingLayer* layer = state.Layers().Slot(0);
    return !stack.canUndo() && stack.canRedo() && stack.redoText() == QLatin1String("Lay Wall") && layer &&
           layer->Bricks.empty();
}

// The picture goes beside the drawing; it is taken away for the next use.
bool PictureWritten(CMainFrame& f)
{
    const QFileInfo drawing(f.ActiveView()->State().DrawingPath());
    const QString picture = drawing.dir().filePath(drawing.completeBaseName() + QStringLiteral(".png"));
    return QFileInfo(picture).size() > 0 && QFile::remove(picture);
}

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.Name; }

const DialogCase DialogCases[] = {
    {"CountBricks", [](CMainFrame& f) { f.RouteCommand(CommandId::CountBricks); }},
    {"About", [](CMainFrame& f) { f.RouteCommand(CommandId::AppAbout); }},
    {"ShortcutKeys", [](CMainFrame& f) { f.RouteCommand(CommandId::ShortcutKeys); }},
    {"ChooseLayer", [](CMainFrame& f) { f.RouteCommand(CommandId::ChooseLayer); }},
    {"ChooseStyle", [](CMainFrame& f) { f.RouteCommand(CommandId::SelectStyle); }},
    {"ChooseBrick", [](CMainFrame& f) { f.ActiveView()->ChooseBrick(PlacedBrick{.StyleId = 1}); }},
    {"GridWidth", [](CMainFrame& f) { f.RouteCommand(CommandId::SetGridSize); }, true},
    {"MortarWidth", [](CMainFrame& f) { f.RouteCommand(CommandId::SetMortarWidth); }, true},
    {"LayerManager", [](CMainFrame& f) { f.RouteCommand(CommandId::ManageLayers); }, true},
    {"PrintDialog", [](CMainFrame& f) { f.RouteCommand(CommandId::PrintCustom); }},
    {"PrintSetup", [](CMainFrame& f) { f.RouteCommand(CommandId::PrintSetup); }},
    {"WindowManager", [](CMainFrame& f) { f.RouteCommand(CommandId::WindowManager); }},
    {"Customize", [](CMainFrame& f) { f.RouteCommand(CommandId::Customize); }},
    {"MessageBox",
     [](CMainFrame& f) {
         MessageBoxPrompts boxes(&f);
         boxes.Show(QStringLiteral("File Saved OK"), PromptButtons::Ok, PromptIcon::None);
     }},
    // Save shows "File Saved OK" in a real message box.
    {"Save", [](CMainFrame& f) { f.RouteCommand(CommandId::FileSave); }},
    {"LayWallAndUndo",
     [](CMainFrame& f) {
         SmallWindow(f);
         f.RouteCommand(CommandId::LayWall);
         Settle();
         f.RouteCommand(CommandId::EditUndo);
     },
     false, WallLaidAndUndone},
    {"ExportPicture",
     [](CMainFrame& f) {
         SmallWindow(f);
         f.RouteCommand(CommandId::ExportPicture);
     },
     false, PictureWritten},
};

class LongSessionTest : public ShellTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Large enough that no dialog's pictures are pushed out of the cache
        // within the run, so that a cache filled anew by every dialog shows.
        CacheLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(512 * 1024);
        QPixmapCache::clear();
    }
    void TearDown() override
    {
        App.reset();
        QPixmapCache::setCacheLimit(CacheLimit);
        QPixmapCache::clear();
    }

    // The editor as the user runs it: real message boxes, on a drawing that
    // has a file (on a memory file system where there is one, as saves sync).
    CMainFrame& StartWithMessageBoxes()
    {
        App = std::make_unique<CPlintharApp>(nullptr, &Files, &Printers);
        EXPECT_TRUE(App->InitInstance(std::nullopt));
        CMainFrame& frame = *App->MainFrame();
        Files.Answers = QStringList{Dir.filePath("wall.txt")};
        frame.RouteCommand(CommandId::FileSaveAs);
        return frame;
    }

    QTemporaryDir Dir{QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/plinthar-XXXXXX") : QString()};

private:
    int CacheLimit = 0;
};

TEST_P(LongSessionTest, OpeningAndClosingADialogLeavesTheHeapFlat)
{
    const DialogCase& c = GetParam();
    ModalCloser closer(bool(c.Used));
    CMainFrame& frame = StartWithMessageBoxes();
    Settle();
    ASSERT_TRUE(QFileInfo::exists(Dir.filePath("wall.txt")));

    int shown = 0;
    int used = 0;
    auto cycle = [&] {
        const int closedBefore = closer.Closed;
        c.Open(frame);
        Settle();
        if (c.Modeless && CloseModelessDialog())
            ++shown;
        Settle();
        shown += closer.Closed - closedBefore;
        if (c.Used && c.Used(frame))
            ++used;
    };
    // Qt fills its caches of glyphs, style pictures and the like on the first
    // showings; only what comes after counts.
    constexpr int WarmUp = 30;
    constexpr int Cycles = 500;
    for (int i = 0; i < WarmUp; ++i)
        cycle();
    const std::size_t before = HeapInUse();
    for (int i = 0; i < Cycles; ++i)
        cycle();
    const std::size_t after = HeapInUse();

    EXPECT_EQ(shown, WarmUp + Cycles) << "every cycle showed the dialog and closed it";
    if (c.Used) {
        EXPECT_EQ(used, WarmUp + Cycles) << "every cycle did the dialog's work";
    }
    EXPECT_TRUE(frame.findChildren<QDialog*>().isEmpty()) << "no closed dialog is kept";
    // Slack for the allocator's own bookkeeping and Qt's lazily filled
    // caches; a dialog that left 1 KB behind each time would take all of it.
    constexpr std::ptrdiff_t Slack = 512 * 1024;
    const std::ptrdiff_t growth = std::ptrdiff_t(after) - std::ptrdiff_t(before);
    EXPECT_LT(growth, Slack) << c.Name << " grew the heap by " << growth / Cycles << " bytes a time";
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, LongSessionTest, ::testing::ValuesIn(DialogCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class ButtonIconsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // As above: no picture is pushed out of the cache within the run.
        CacheLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(512 * 1024);
        QPixmapCache::clear();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        QPixmapCache::setCacheLimit(CacheLimit);
        QPixmapCache::clear();
    }

private:
    int CacheLimit = 0;
};

// Desktops that show icons on dialog buttons (X11's own theme does, the
// offscreen platform does not) have every dialog ask the look's style for the
// icons of its OK and Cancel: painted 500 times, they leave the heap flat.
TEST_F(ButtonIconsTest, DialogButtonIconsPaintFromTheSameCachedPicturesEveryTime)
{
    Start();
    QStyle* style = QApplication::style();
    EXPECT_EQ(style->standardIcon(QStyle::SP_DialogOkButton).cacheKey(),
              style->standardIcon(QStyle::SP_DialogOkButton).cacheKey());

    // What a button box does where the style's hint gives its buttons icons.
    auto use = [style] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        for (QAbstractButton* button : box.buttons())
            button->setIcon(style->standardIcon(box.standardButton(button) == QDialogButtonBox::Ok
                                                    ? QStyle::SP_DialogOkButton
                                                    : QStyle::SP_DialogCancelButton,
                                                nullptr, &box));
        return !box.grab().isNull();
    };
    constexpr int WarmUp = 30;
    constexpr int Uses = 500;
    int painted = 0;
    for (int i = 0; i < WarmUp; ++i)
        painted += use();
    const std::size_t before = HeapInUse();
    for (int i = 0; i < Uses; ++i)
        painted += use();
    const std::size_t after = HeapInUse();
    EXPECT_EQ(painted, WarmUp + Uses);
    constexpr std::ptrdiff_t Slack = 512 * 1024;
    const std::ptrdiff_t growth = std::ptrdiff_t(after) - std::ptrdiff_t(before);
    EXPECT_LT(growth, Slack) << "the button icons grew the heap by " << growth / Uses << " bytes a dialog";
}

} // namespace
