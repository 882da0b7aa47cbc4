// The editor used at random, as a careless person would: thousands of keys,
// clicks and drags anywhere, every command, every dialog answered any which
// way, random and mangled drawing and style files. Nothing may crash or hang,
// and what is left must still be a drawing that later actions can work on.
//
// Set PLINTHAR_SWEEP_TRACE=1 to have every action written to standard error
// as it happens (to find the one that crashed), PLINTHAR_SWEEP_STEPS to run
// a longer sweep than the default and PLINTHAR_SWEEP_SEED to try other seeds.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "commands/CommandId.h"
#include "app/CommandTable.h"
#include "view/LogList.h"
#include "files/DrawingFile.h"
#include "files/StyleFile.h"
#include "model/BuiltInStyles.h"
#include "model/SharedSettings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

using Random = std::mt19937;

// Gives 0 to count - 1: Pick(random, 10) gives 0 to 9. The remainder is taken unsigned, so it
// cannot come out negative. The count must be above zero, since zero divides by zero; callers
// check for empty lists or widen a size to 1 first.
int Pick(Random& random, int count) { return int(random() % unsigned(count)); }
// True for the draws below percent: with 30, the draws 0 to 29 of 0 to 99. One number is drawn
// whatever the outcome, so the sequence moves on by the same amount.
bool Chance(Random& random, int percent) { return Pick(random, 100) < percent; }
// The length comes from the array's type, so a table can grow without a count to keep in step.
template <typename T, size_t N> const T& PickFrom(Random& random, const T (&items)[N])
{
    return items[Pick(random, int(N))];
}
// The list must not be empty. The result refers into the list, so the list has to outlive it.
template <typename List> const auto& PickOf(Random& random, const List& items)
{
    return items[Pick(random, int(items.size()))];
}

// The last actions, for the report of a hang; written at once with
// PLINTHAR_SWEEP_TRACE so that a crash names its action too.
class Trace {
public:
    Trace() : Echo(qEnvironmentVariableIsSet("PLINTHAR_SWEEP_TRACE")) {}
    // Called before an action starts, so the last line printed or kept names the action that
    // crashed or hung. The increment of Progress at the end is what the watchdog takes as a sign
    // of life.
    void Note(std::string text)
    {
        if (Echo)
            std::fprintf(stderr, "sweep: %s\n", text.c_str());
        std::lock_guard lock(Guard);
        Last.push_back(std::move(text));
        // A 41st line pushes out the oldest, so the report of a hang shows the last 40.
        if (Last.size() > 40)
            Last.pop_front();
        ++Progress;
    }
    // Runs on the watchdog's thread while the test's thread may be adding a line, hence the copy
    // made under the lock.
    std::string Recent() const
    {
        std::lock_guard lock(Guard);
        std::string all;
        for (const std::string& line : Last)
            all += "  " + line + "\n";
        return all;
    }
    // Counts notes, not finished actions. It is atomic because the watchdog reads it without
    // taking Guard.
    std::atomic<long> Progress{0};

private:
    bool Echo;
    // Mutable so that Recent, which is const, can lock it.
    mutable std::mutex Guard;
    std::deque<std::string> Last;
};

// Aborts the run, naming the last actions, when no action has finished for
// `limit`: a hang must fail the test, not stall the suite.
class Watchdog {
public:
    // Starts a thread that compares Progress with the value it last saw about twice a second and
    // restarts its clock on a change. The thread keeps a reference to the trace, so the trace must
    // outlive the watchdog; the tests declare the trace first for that reason.
    Watchdog(Trace& trace, std::chrono::seconds limit)
        : Worker([this, &trace, limit] {
              std::unique_lock lock(Guard);
              long seen = trace.Progress;
              auto since = std::chrono::steady_clock::now();
              while (!Done) {
                  // Guard is released while waiting, which lets the destructor set Done. Waking
                  // early does no harm, since the loop just looks again.
                  Wake.wait_for(lock, std::chrono::milliseconds(500));
                  if (trace.Progress != seen) {
                      seen = trace.Progress;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > limit) {
                      // The stuck action holds the test's own thread, so a failed expectation
                      // would not be reported in time. This thread prints the report itself and
                      // ends the process.
                      std::fprintf(stderr, "Hang: no action finished for %llds. Last actions:\n%s",
                                   static_cast<long long>(limit.count()), trace.Recent().c_str());
                      std::abort();
                  }
              }
          })
    {
    }
    // Done is set under Guard, so the worker either sees it before it waits or is already waiting
    // when the notification comes. The join is required: destroying a thread that is still
    // joinable terminates the program.
    ~Watchdog()
    {
        {
            std::lock_guard lock(Guard);
            Done = true;
        }
        Wake.notify_all();
        Worker.join();
    }

private:
    std::mutex Guard;
    std::condition_variable Wake;
    bool Done = false;
    // Declared last, so that the mutex, the condition and Done exist before the thread that uses
    // them starts.
    std::thread Worker;
};

// Six times in ten a fixed text, among them the numbers around the limits of 32 bits: 2147483647
// is the largest signed value, 2147483648 is one too many, and 4294967296 would become 0 if cut to
// 32 bits. Otherwise 0 to 11 characters, mostly digits, the rest from the code units 32 to 8223.
QString RandomText(Random& random)
{
    static const char* const fixed[] = {"0", "1", "49", "50", "99", "2147483647", "2147483648", "4294967296",
                                        "99999999999999999999", "007", "", "-1", "abc", "12x"};
    if (Chance(random, 60))
        return QString::fromLatin1(PickFrom(random, fixed));
    QString text;
    const int length = Pick(random, 12);
    for (int i = 0; i < length; ++i)
        text += Chance(random, 70) ? QChar(u'0' + Pick(random, 10)) : QChar(char16_t(32 + Pick(random, 0x2000)));
    return text;
}

// The key code a keyboard gives with `c`; QTest::keyClicks knows ASCII only.
Qt::Key KeyOf(QChar c) { return c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown; }

void TypeText(QWidget* widget, const QString& text)
{
    // A key may close and delete the widget in the middle of the text; the characters left over
    // are then dropped.
    const QPointer<QWidget> guard(widget);
    for (QChar c : text)
        if (guard)
            QTest::sendKeyEvent(QTest::Click, widget, KeyOf(c), QString(c), Qt::NoModifier);
}

// Answers whatever modal dialog or popup menu is up, at random: types into
// its edits, presses its buttons and keys, picks list rows, and sooner or
// later closes it. Every action is posted, so one that opens a further
// dialog leaves this timer free to answer that one too.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer(Random& random, Trace& trace) : Rng(random), Log(trace)
    {
        // The timer also fires inside the event loop of a modal dialog. That is how a dialog gets
        // answered while the command that opened it has not yet returned.
        Ticker.setInterval(2);
        connect(&Ticker, &QTimer::timeout, this, [this] { Tick(); });
        Ticker.start();
    }
    // Goes up each time a different dialog comes to the front, so going from A to a nested B and
    // back to A counts three. The tests use it as proof that dialogs appeared at all.
    int Answered = 0;

private:
    void Tick()
    {
        // A popup takes the input before the dialog under it, so it is closed first and the dialog
        // waits for a later tick.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            Log.Note("answer: close popup");
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Current is a guarded pointer and turns null when its dialog is deleted, so a new dialog
        // that happens to get the same address still starts a fresh count.
        if (modal != Current) {
            Current = modal;
            Actions = 0;
            ++Answered;
        }
        // At most one action is queued at a time; without this, ticks of 2 ms would pile up
        // actions faster than a slow dialog handles them.
        if (Pending)
            return;
        ++Actions;
        Pending = true;
        const QPointer<QWidget> target(modal);
        QMetaObject::invokeMethod(
            modal,
            [this, target] {
                // Cleared before the action runs, not after: the action may open a further dialog
                // whose event loop runs inside it, and the ticks there must be able to queue their
                // own.
                Pending = false;
                if (target)
                    Act(*target);
            },
            Qt::QueuedConnection);
    }

    // Searches the whole tree below the dialog and leaves out hidden and disabled widgets, which a
    // person could not use either.
    template <typename W> QList<W*> Usable(QWidget& dialog)
    {
        QList<W*> usable;
        for (W* widget : dialog.findChildren<W*>())
            if (widget->isVisible() && widget->isEnabled())
                usable.append(widget);
        return usable;
    }

    void Act(QWidget& dialog)
    {
        // Long enough to try things, short enough never to keep the sweep waiting.
        if (Actions > 25) {
            // Reached on the 26th action, after 25 random ones, so a dialog that refuses every
            // random way out still ends.
            Log.Note("answer: done()");
            if (auto* box = qobject_cast<QDialog*>(&dialog))
                box->done(QDialog::Rejected);
            else
                dialog.close();
            return;
        }
        // Of ten draws, three type, three press a button, one goes to a list, one presses a key
        // and two close. A draw that finds no fitting widget does nothing but still counts towards
        // the 25.
        switch (Pick(Rng, 10)) {
        case 0:
        case 1:
        case 2: {
            const QList<QLineEdit*> edits = Usable<QLineEdit>(dialog);
            const QList<QAbstractSpinBox*> spins = Usable<QAbstractSpinBox>(dialog);
            QWidget* field = nullptr;
            // The line edit inside a spin box is a QLineEdit too and turns up among the edits; the
            // spin boxes themselves are the fallback when no edit can be used.
            if (!edits.isEmpty())
                field = PickOf(Rng, edits);
            else if (!spins.isEmpty())
                field = PickOf(Rng, spins);
            if (!field)
                break;
            const QString text = RandomText(Rng);
            Log.Note("answer: type '" + text.toStdString() + "'");
            field->setFocus();
            // Selecting everything first makes the text replace the old contents. Left out, the
            // text joins what is there, which gives values longer than any in the list of fixed
            // texts.
            if (Chance(Rng, 60))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            if (Chance(Rng, 30))
                QTest::keyClick(field, Qt::Key_Backspace);
            TypeText(field, text);
            break;
        }
        case 3:
        case 4:
        case 5: {
            const QList<QAbstractButton*> buttons = Usable<QAbstractButton>(dialog);
            if (buttons.isEmpty())
                break;
            QAbstractButton* button = PickOf(Rng, buttons);
            Log.Note("answer: click " + button->objectName().toStdString() + " '" + button->text().toStdString() + "'");
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            break;
        }
        case 6: {
            const QList<QListWidget*> lists = Usable<QListWidget>(dialog);
            if (lists.isEmpty() || lists[0]->count() == 0)
                break;
            QListWidget* list = PickOf(Rng, lists);
            // Runs from -1 to the last row: with 3 rows, -1 to 2. Row -1 clears the current row
            // and has no item, so the check below skips the rest. It is also the only result for
            // an empty list, which can be picked when the first list has rows and another has
            // none.
            const int row = Pick(Rng, list->count() + 1) - 1;
            Log.Note("answer: list row " + std::to_string(row));
            list->setCurrentRow(row);
            if (QListWidgetItem* item = list->item(row)) {
                if (item->flags() & Qt::ItemIsUserCheckable)
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                // A double click may accept the dialog where a single selection does not.
                if (Chance(Rng, 30))
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            }
            break;
        }
        case 7: {
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space,
                                           Qt::Key_Return, Qt::Key_Escape, Qt::Key_5, Qt::Key_Delete};
            const Qt::Key key = PickFrom(Rng, keys);
            // The focus may lie in another window; the key then goes to the dialog itself, so that
            // it still reaches the one being answered.
            QWidget* to = QApplication::focusWidget() && QApplication::focusWidget()->window() == &dialog
                              ? QApplication::focusWidget()
                              : &dialog;
            Log.Note("answer: key " + std::to_string(int(key)));
            QTest::keyClick(to, key);
            break;
        }
        default: {
            Log.Note("answer: close");
            // Two ways out that take different paths: Escape arrives as a key press, close() as a
            // close event.
            if (Chance(Rng, 50))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            break;
        }
        }
    }

    // Shared with the sweep, not a copy: answers and actions draw from one sequence, so an extra
    // draw anywhere changes everything after it, even with the same seed.
    Random& Rng;
    Trace& Log;
    QTimer Ticker;
    QPointer<QWidget> Current;
    int Actions = 0;
    bool Pending = false;
};

// Goes through the program's own writer into memory, so the test files follow the format without
// the test repeating it.
QByteArray Written(const Layer& layers)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDrawing(buffer, layers);
    return buffer.data();
}

QByteArray Written(const BrickStyleList& styles)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteStyles(buffer, styles);
    return buffer.data();
}

// Fills 1 to 8 slots without gaps, each with 0 to 29 bricks at -2000 to 1999 on both axes, styles
// 0 to 59 and rotations 0 to 23. It is the starting point that the mangled drawings are made from.
QByteArray ValidDrawing(Random& random)
{
    Layer layers;
    layers.ResetToLayer0();
    const int count = 1 + Pick(random, 8);
    for (int i = 0; i < count; ++i) {
        // ResetToLayer0 has already filled slot 0. The others are empty and must be given a layer
        // before bricks are added through them.
        if (i > 0)
            layers.LayerSlots[size_t(i)].emplace(QStringLiteral("Course %1").arg(i), 65);
        for (int b = Pick(random, 30); b > 0; --b)
            layers.LayerSlots[size_t(i)]->Bricks.push_back(
                PlacedBrick{.X = Pick(random, 4000) - 2000, .Y = Pick(random, 4000) - 2000,
                            .StyleId = Pick(random, 60), .Rotation = Pick(random, 24), .Selected = Pick(random, 3)});
    }
    return Written(layers);
}

// Numbers a person's file should never hold, but might.
QByteArray WithExtremeNumbers(QByteArray bytes, Random& random)
{
    static const char* const extremes[] = {"2147483647", "-2147483648", "2147483648", "99999999999", "-1",
                                           "0",          "65535",       "-65536",     "1000000",     "24"};
    // Finds any run of digits, with a minus sign if one stands before it, so digits within names
    // are replaced as well as the values.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
    // Latin-1 turns every byte into one character and back again, so bytes already mangled come
    // through unchanged.
    QString text = QString::fromLatin1(bytes);
    QString out;
    qsizetype from = 0;
    // Text between the numbers is copied as it is. In "Level\r\n0\r\n" the match covers positions
    // 7 to 8: the first 7 characters are copied, then the 0 or its replacement, and the line end
    // is added after the loop.
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        out += text.mid(from, match.capturedStart() - from);
        out += Chance(random, 40) ? QString::fromLatin1(PickFrom(random, extremes)) : match.captured();
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out.toLatin1();
}

QByteArray Mutated(QByteArray bytes, Random& random)
{
    // Makes 1 to 6 edits, each on the result of the one before. It stops early once nothing is
    // left, because there is then no position to pick.
    for (int edits = 1 + Pick(random, 6); edits > 0 && !bytes.isEmpty(); --edits) {
        const qsizetype at = Pick(random, int(bytes.size()));
        // Kept within the data: at position 90 of 100 bytes, a draw of 50 becomes 10.
        const qsizetype span = std::min<qsizetype>(bytes.size() - at, Pick(random, 64));
        switch (Pick(random, 5)) {
        case 0: bytes[at] = char(Pick(random, 256)); break;
        case 1: bytes.insert(at, char(Pick(random, 256))); break;
        case 2: bytes.remove(at, span); break;
        // Doubles a piece in place, which can repeat headings or whole records.
        case 3: bytes.insert(at, bytes.mid(at, span)); break;
        // Cuts the file off here, as a write that broke off would; at position 0 it leaves nothing
        // and ends the loop.
        default: bytes.truncate(at); break;
        }
    }
    return bytes;
}

// Up to 79 parts in no sensible order, about a third of them single random bytes. Real headings
// are mixed in so that a reader gets further than the first line before the contents stop making
// sense. No parts at all gives an empty file.
QByteArray RandomBytes(Random& random)
{
    static const char* const tokens[] = {"LayerName\r\n", "Level\r\n", "Bricktype:\r\n", "Rotation:\r\n",
                                         "XPosition:\r\n", "YPosition:\r\n", "StyleName:\r\n", "Height\r\n",
                                         "Width\r\n", "Length\r\n", "ID\r\n", "2147483647\r\n", "-7\r\n", "\n"};
    QByteArray bytes;
    for (int parts = Pick(random, 80); parts > 0; --parts)
        bytes += Chance(random, 30) ? QByteArray(1, char(Pick(random, 256))) : QByteArray(PickFrom(random, tokens));
    return bytes;
}

// Drawing and style files on disk for the file dialogs to hand out, and
// places to save to, good and bad.
class FilePool {
public:
    explicit FilePool(Random& random)
    {
        // The mangled style files are cut or altered from this text, so it must not be empty.
        const QByteArray styles = Written(BuiltInStyles());
        for (int i = 0; i < 24; ++i) {
            const QByteArray drawing = ValidDrawing(random);
            QByteArray bytes;
            // The two cycles have different lengths, 6 and 5, over 24 files: every kind of drawing
            // comes four times, and the style kinds five times except the last, which comes four.
            switch (i % 6) {
            case 0: bytes = drawing; break;
            case 1: bytes = Mutated(drawing, random); break;
            case 2: bytes = WithExtremeNumbers(drawing, random); break;
            case 3: bytes = RandomBytes(random); break;
            case 4: bytes = WithExtremeNumbers(Mutated(drawing, random), random); break;
            default: bytes = QByteArray(Pick(random, 2000), char(Pick(random, 256))); break;
            }
            Drawings << Store(QStringLiteral("drawing%1.txt").arg(i), bytes);
            QByteArray style;
            switch (i % 5) {
            case 0: style = styles; break;
            case 1: style = Mutated(styles, random); break;
            case 2: style = WithExtremeNumbers(styles.left(Pick(random, int(styles.size()))), random); break;
            case 3: style = RandomBytes(random); break;
            default: style = WithExtremeNumbers(Mutated(styles, random), random); break;
            }
            Styles << Store(QStringLiteral("styles%1.txt").arg(i), style);
        }
        Drawings << Store(QStringLiteral("empty.txt"), QByteArray());
        // An ordinary open of a pipe for reading waits until someone opens it for writing, and
        // reading all of /dev/zero has no end. A reader that takes either for a plain file hangs,
        // and the watchdog then ends the run.
        const QString fifo = Dir.filePath(QStringLiteral("fifo"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        // Not files to read: a directory, a missing file, devices, a pipe nobody writes.
        Odd = {Dir.path(), Dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("/dev/null"),
               QStringLiteral("/dev/zero"), fifo};
        // The first two can be written. Then come a path in a folder that does not exist, a
        // folder, and a device that reports a full disk on writing. The last is a drawing of the
        // pool, so later opens may read back what the sweep itself saved there.
        SaveTo = {Dir.filePath(QStringLiteral("saved.txt")), Dir.filePath(QStringLiteral("saved styles.txt")),
                  Dir.filePath(QStringLiteral("no/such/dir/x.txt")), Dir.path(), QStringLiteral("/dev/full"),
                  Drawings[0]};
    }

    // Gives an odd path 8 times in 100, then an empty one for a tenth of the rest. Otherwise it is
    // a pool file, in one case of five of the wrong kind: a style file for a drawing or the other
    // way round.
    QString ForOpen(Random& random, bool styleFile) const
    {
        if (Chance(random, 8))
            return PickOf(random, Odd);
        if (Chance(random, 10))
            return QString();
        return PickOf(random, Chance(random, 80) ? (styleFile ? Styles : Drawings) : (styleFile ? Drawings : Styles));
    }
    QString ForSave(Random& random) const { return Chance(random, 10) ? QString() : PickOf(random, SaveTo); }

    QStringList Drawings;
    QStringList Styles;
    QStringList Odd;
    QStringList SaveTo;

private:
    // A file that cannot be created is recorded as a failure, but the pool is still built. The
    // file is closed, and so fully written, when this returns.
    QString Store(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Exists before the constructor's body runs, so Store can use it, and takes the files with it
    // when the pool goes.
    QTemporaryDir Dir;
};

// Kept by hand: a command missing here is not picked by RunCommand, though a key or a menu may
// still reach it.
constexpr CommandId EveryCommand[] = {
    CommandId::AboutBox, CommandId::WindowManager, CommandId::Customize, CommandId::LookWindows2000,
    CommandId::LookOfficeXP, CommandId::LookWindowsXP, CommandId::LookOffice2003, CommandId::LookVS2005,
    CommandId::LookOffice2007Blue, CommandId::LookOffice2007Black, CommandId::LookOffice2007Silver,
    CommandId::LookOffice2007Aqua, CommandId::SetMortarWidth, CommandId::SnapToGrid, CommandId::SetGridSize,
    CommandId::ShowGrid, CommandId::ManageLayers, CommandId::ChooseLayer, CommandId::QuickPrint,
    CommandId::StyleOpen, CommandId::StyleSave, CommandId::StyleSaveAs, CommandId::SelectStyle,
    CommandId::ActiveLayerOnly, CommandId::AllLayers, CommandId::ActiveLayerPlusOne,
    CommandId::ActiveLayerPlusTwo, CommandId::ShortcutKeys, CommandId::CountBricks, CommandId::PrintCustom,
    CommandId::SyncStyle, CommandId::FileNew, CommandId::FileOpen, CommandId::FileClose, CommandId::FileSave,
    CommandId::FileSaveAs, CommandId::PrintSetup, CommandId::FilePrint, CommandId::FilePrintDirect,
    CommandId::PrintPreview, CommandId::RecentFile1, CommandId::RecentFile2, CommandId::RecentFile3,
    CommandId::RecentFile4, CommandId::EditCopy, CommandId::EditCut, CommandId::EditPaste, CommandId::EditUndo,
    CommandId::NewWindow, CommandId::AppAbout, CommandId::AppExit, CommandId::NextPane, CommandId::PrevPane,
    CommandId::RedrawView, CommandId::PaintNowCommand, CommandId::ToolbarsAndDocking, CommandId::StatusBar,
};

// Goes by the numbers of the ids, so it has to be changed if the looks are renumbered or one is
// added outside 210 to 218. Such a look would merely run more often and slow the sweep down.
bool IsLook(CommandId id) { return int(id) >= 210 && int(id) <= 218; }

// Every key code the view acts on, then keys it leaves to others.
constexpr Qt::Key ViewKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Home,
                                Qt::Key_End,  Qt::Key_Insert, Qt::Key_Delete, Qt::Key_F2,    Qt::Key_F7,
                                Qt::Key_F8,   Qt::Key_F9,     Qt::Key_F11,    Qt::Key_F12,   Qt::Key_PageUp,
                                Qt::Key_PageDown};
constexpr Qt::Key OtherKeys[] = {Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,     Qt::Key_Backtab,
                                 Qt::Key_Backspace, Qt::Key_Space, Qt::Key_F1,   Qt::Key_F3,      Qt::Key_F4,
                                 Qt::Key_F5,     Qt::Key_F6,     Qt::Key_F10,    Qt::Key_Menu,    Qt::Key_Pause,
                                 Qt::Key_Print,  Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock,
                                 Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt,   Qt::Key_Meta,    Qt::Key_Clear};
// The characters the view acts on.
const QString ViewChars = QStringLiteral("0123456789+-aswzbcdfrijkmloq");

// Drives one main frame at random. The frame is the application's; the
// drawing windows come and go.
class Sweep {
public:
    // Keeps references to everything it is given, so all of it must outlive the sweep. A null
    // `answers` means there is no script for message boxes, and they are left to the dialog
    // answerer.
    Sweep(CMainFrame& frame, Random& random, ScriptedChooser& files, RecordingPrompts* answers,
          const FilePool& pool, Trace& trace)
        : Frame(frame), Rng(random), Files(files), Answers(answers), Pool(pool), Log(trace)
    {
    }

    void Run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            Prepare();
            Act();
            // Events are let through after steps 0, 16, 32 and so on, not after every one, so that
            // actions also meet a window whose posted work, such as repaints, is still waiting.
            if (step % 16 == 0)
                QCoreApplication::processEvents();
        }
        // Lets the work posted by the last steps finish before the caller looks at the result.
        QCoreApplication::processEvents();
    }

private:
    void Note(const std::string& text) { Log.Note(text); }

    // Between actions: the answers that any question or file dialog gets,
    // and the frame back on screen if the last action closed it.
    void Prepare()
    {
        // An answer the last action did not use would otherwise go to the next question and no
        // longer match the command being tried.
        Files.Answers.clear();
        Files.Calls.clear();
        if (Answers) {
            Answers->Messages.clear();
            Answers->Answers.clear();
            static const PromptAnswer answers[] = {PromptAnswer::Ok, PromptAnswer::Cancel, PromptAnswer::Yes,
                                                   PromptAnswer::No};
            for (int i = 0; i < 3; ++i)
                Answers->Answers.append(PickFrom(Rng, answers));
        }
        if (!Frame.isVisible()) {
            Note("frame closed: show it again");
            Frame.show();
        }
        // Not at once every time: the frame stays without a drawing window for some steps, so keys
        // and commands are tried in that state too.
        if (Frame.Children().isEmpty() && Chance(Rng, 30)) {
            Note("new window (none left)");
            Frame.RouteCommand(CommandId::FileNew);
        }
        // Too many windows only slow the sweep down.
        if (Frame.Children().size() > 6) {
            // One window a step, counted again at the next, so the number may stay above six for a
            // while.
            Note("close the first window");
            Frame.Children().first()->close();
        }
    }

    // Spreads points over the cases that matter: 30 in 100 inside the widget, 20 near the top left
    // corner, 20 close to `near`, 10 somewhat outside, 10 up to a million away and 10 exactly on a
    // corner.
    QPoint Point(const QWidget& widget, QPoint near)
    {
        // A widget may have no width or height; Pick needs at least 1.
        const int w = std::max(widget.width(), 1), h = std::max(widget.height(), 1);
        switch (Pick(Rng, 10)) {
        case 0:
        case 1:
        case 2: return {Pick(Rng, w), Pick(Rng, h)};
        case 3:
        case 4: return {Pick(Rng, 260), Pick(Rng, 260)}; // the sample panel and its handles
        case 5:
        // Within 40 either way of the last point, which makes short drags and repeated clicks on
        // the same spot likely.
        case 6: return near + QPoint(Pick(Rng, 81) - 40, Pick(Rng, 81) - 40);
        // Reaches 2000 beyond one widget's width on either side: for a width of 800, from -2800 to
        // 2799.
        case 7: return {Pick(Rng, 2 * w + 4000) - w - 2000, Pick(Rng, 2 * h + 4000) - h - 2000};
        case 8: return {Pick(Rng, 2000001) - 1000000, Pick(Rng, 2000001) - 1000000};
        default: return {Chance(Rng, 50) ? 0 : w - 1, Chance(Rng, 50) ? 0 : h - 1};
        }
    }

    // `percent` is the chance that modifiers are tried at all. Each of the five is then added on
    // its own with 35 in 100, so several can be held together and now and then none is.
    Qt::KeyboardModifiers Modifiers(int percent)
    {
        Qt::KeyboardModifiers modifiers;
        if (!Chance(Rng, percent))
            return modifiers;
        for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
                                       Qt::KeypadModifier})
            if (Chance(Rng, 35))
                modifiers |= m;
        return modifiers;
    }

    // Falls back to the frame when no drawing is open, so the result is not null.
    QWidget* KeyTarget()
    {
        CPlintharView* view = Frame.ActiveView();
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == &Frame && Chance(Rng, 25))
            return focus;
        if (view && Chance(Rng, 90))
            return view;
        return &Frame;
    }

    void PressKey()
    {
        QWidget* target = KeyTarget();
        Qt::Key key = Qt::Key_unknown;
        QString text;
        // Half of the draws type a character, three in ten press a key of the view, one in ten
        // another key and one in ten an accelerator.
        switch (Pick(Rng, 10)) {
        case 0:
        case 1:
        case 2: key = PickFrom(Rng, ViewKeys); break;
        case 3: key = PickFrom(Rng, OtherKeys); break;
        case 4: {
            const auto accelerators = CommandTable::Accelerators();
            const Accelerator& accelerator = accelerators[size_t(Pick(Rng, int(accelerators.size())))];
            if (accelerator.Keys.isEmpty())
                return;
            // Takes the first key combination of the chosen sequence; entries without keys were
            // left out just above.
            const QKeyCombination keys = PickOf(Rng, accelerator.Keys)[0];
            Note("accelerator " + QKeySequence(keys).toString().toStdString());
            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            return;
        }
        default: {
            QChar c;
            if (Chance(Rng, 70))
                c = ViewChars[Pick(Rng, int(ViewChars.size()))];
            else if (Chance(Rng, 60))
                c = QChar(char16_t(32 + Pick(Rng, 95)));
            else
                c = QChar(char16_t(1 + Pick(Rng, 0xD7FF)));
            text = c;
            key = KeyOf(c);
            break;
        }
        }
        const Qt::KeyboardModifiers modifiers = Modifiers(25);
        Note("key " + std::to_string(int(key)) + " '" + text.toStdString() + "' mods " +
             std::to_string(int(modifiers)) + " to " + target->metaObject()->className());
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    }

    void MouseInView(bool drag)
    {
        CPlintharView* view = Frame.ActiveView();
        if (!view)
            return;
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = PickFrom(Rng, buttons);
        const Qt::KeyboardModifiers modifiers = Modifiers(15);
        const QPoint press = Point(*view, Last);
        const QPoint release = drag ? Point(*view, press) : press;
        // The next press may start near here, so actions build on one another instead of
        // scattering.
        Last = release;
        Note("mouse " + std::to_string(int(button)) + " (" + std::to_string(press.x()) + "," +
             std::to_string(press.y()) + ") to (" + std::to_string(release.x()) + "," + std::to_string(release.y()) +
             ")");
        // A press can open a dialog or close the window, and the view may be gone when it returns.
        // The move and the release are sent only to a view that still exists.
        const QPointer<QWidget> guard(view);
        if (Chance(Rng, 10)) {
            QTest::mouseDClick(view, button, modifiers, press);
            return;
        }
        QTest::mousePress(view, button, modifiers, press);
        if (!guard)
            return;
        if (drag)
            QTest::mouseMove(view, release);
        if (guard)
            QTest::mouseRelease(view, button, modifiers, release);
    }

    // A click on any part of the frame: menus, toolbar, tabs, the debug log, the status bar.
    void ClickAnyWidget()
    {
        QList<QWidget*> widgets;
        // Disabled widgets are kept, unlike in the dialog answerer: a click on one must be
        // harmless too.
        for (QWidget* widget : Frame.findChildren<QWidget*>())
            if (widget->isVisible())
                widgets.append(widget);
        if (widgets.isEmpty())
            return;
        QWidget* widget = PickOf(Rng, widgets);
        const QPoint at(Pick(Rng, std::max(widget->width(), 1)), Pick(Rng, std::max(widget->height(), 1)));
        Note(std::string("click ") + widget->metaObject()->className() + " '" + widget->objectName().toStdString() +
             "' at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")");
        QTest::mouseClick(widget, Chance(Rng, 85) ? Qt::LeftButton : Qt::RightButton, {}, at);
    }

    // A popup menu left open by a click: pick one of its entries or close it.
    void AnswerPopup(QWidget& popup)
    {
        // Null for a popup that is not a menu, such as the list of a combo box. No entries are
        // then collected and the popup is closed, so the click below is reached only with a menu.
        auto* menu = qobject_cast<QMenu*>(&popup);
        QList<QAction*> entries;
        if (menu)
            for (QAction* action : menu->actions())
                if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                    entries.append(action);
        if (entries.isEmpty() || Chance(Rng, 30)) {
            Note("close popup");
            popup.close();
            return;
        }
        QAction* entry = PickOf(Rng, entries);
        Note("menu entry '" + entry->text().toStdString() + "'");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        // An entry with a submenu leaves that open for the next step.
    }

    void RunCommand()
    {
        const CommandId id = PickFrom(Rng, EveryCommand);
        // A new look restyles every widget: worth trying, too slow to try often.
        if (IsLook(id) && !Chance(Rng, 10))
            return;
        const bool styleFile = id == CommandId::StyleOpen;
        const bool saving = id == CommandId::FileSave || id == CommandId::FileSaveAs ||
                            id == CommandId::StyleSave || id == CommandId::StyleSaveAs;
        // Every command gets a path, also those that ask for none; Prepare throws an unused one
        // away before the next step.
        Files.Answers = {saving ? Pool.ForSave(Rng) : Pool.ForOpen(Rng, styleFile)};
        Note("command " + std::to_string(int(id)) + " file '" + Files.Answers[0].toStdString() + "'");
        // If the command opens a modal dialog, this returns once the dialog answerer has closed
        // it.
        Frame.RouteCommand(id);
    }

    void Act()
    {
        // An open popup takes the input, so it is dealt with before anything else is tried.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            AnswerPopup(*popup);
            return;
        }
        // Out of 100: 45 keys, 15 clicks, 10 drags, 5 clicks on any widget, 17 commands, 3 rounds
        // of events, 2 window changes and 1 each for closing a window, resizing the frame and
        // typing into the log.
        const int roll = Pick(Rng, 100);
        if (roll < 45) {
            PressKey();
        } else if (roll < 60) {
            MouseInView(false);
        } else if (roll < 70) {
            MouseInView(true);
        } else if (roll < 75) {
            ClickAnyWidget();
        } else if (roll < 92) {
            RunCommand();
        } else if (roll < 95) {
            Note("process events");
            QCoreApplication::processEvents();
        } else if (roll < 97) {
            Note("next window");
            if (Chance(Rng, 50))
                Frame.Area()->activateNextSubWindow();
            else
                Frame.Area()->activatePreviousSubWindow();
        } else if (roll < 98) {
            const QList<CChildFrame*> children = Frame.Children();
            if (!children.isEmpty()) {
                Note("close a window");
                PickOf(Rng, children)->close();
            }
        } else if (roll < 99) {
            const QSize size(200 + Pick(Rng, 1400), 150 + Pick(Rng, 900));
            Note("resize frame " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            Frame.resize(size);
        } else {
            // The lines of the log can be edited by hand.
            Note("type into the debug log");
            if (CPlintharView* view = Frame.ActiveView())
                if (LogList* log = view->DebugLogWindow()) {
                    QListWidget* list = log->List();
                    // From -1, no row at all, to the last one, so an empty log works as well.
                    list->setCurrentRow(Pick(Rng, int(list->count()) + 1) - 1);
                    QTest::keyClick(list, Qt::Key_F2);
                    // F2 may have opened an editor on the line, which then has the focus. The
                    // focus is asked for again before Return, because the typing can have moved
                    // it.
                    TypeText(QApplication::focusWidget() ? QApplication::focusWidget() : list, RandomText(Rng));
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : list,
                                    Qt::Key_Return);
                }
        }
    }

    CMainFrame& Frame;
    Random& Rng;
    ScriptedChooser& Files;
    // Null when the program shows its real message boxes.
    RecordingPrompts* Answers;
    const FilePool& Pool;
    Trace& Log;
    QPoint Last{100, 100};
};

// The fixed seed of a test, moved by PLINTHAR_SWEEP_SEED.
Random Seeded(unsigned seed) { return Random(seed + unsigned(qEnvironmentVariableIntValue("PLINTHAR_SWEEP_SEED"))); }

// The default applies when the variable is unset, is not a number, or is zero or less.
int SweepSteps(int fallback)
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("PLINTHAR_SWEEP_STEPS", &ok);
    return ok && steps > 0 ? steps : fallback;
}

class CrashSweepTest : public ShellTest {
protected:
    // The program with its real message boxes, answered by the dialog answerer.
    CMainFrame& StartWithMessageBoxes()
    {
        App = std::make_unique<CPlintharApp>(nullptr, &Files, &Printers);
        EXPECT_TRUE(App->InitInstance(std::nullopt));
        CMainFrame& frame = *App->MainFrame();
        QApplication::setActiveWindow(&frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        return frame;
    }

    // What every window still holds must be a drawing that can be worked on.
    void ExpectSound(CMainFrame& frame)
    {
        // The sweep may end with the frame closed or without a drawing; both are put right first,
        // because the checks below need a view.
        if (!frame.isVisible())
            frame.show();
        if (frame.Children().isEmpty())
            frame.RouteCommand(CommandId::FileNew);
        ASSERT_FALSE(frame.Children().isEmpty());
        for (CChildFrame* child : frame.Children()) {
            CPlintharView& view = *child->View();
            DrawingState& drawing = view.State();
            const int count = TestLayers(drawing).LayerCount();
            EXPECT_GE(count, 0);
            EXPECT_LE(count, Layer::SlotCount);
            for (int i = 0; i < Layer::SlotCount; ++i) {
                // An empty slot gives null and has no name to check.
                if (const DrawingLayer* layer = TestLayers(drawing).Slot(i)) {
                    EXPECT_LE(layer->Name().size(), DrawingLayer::MaxNameLength) << "slot " << i;
                }
            }
            // One before the first slot and one past the last must be answered with null, not read
            // from outside the table.
            EXPECT_EQ(TestLayers(drawing).Slot(-1), nullptr);
            EXPECT_EQ(TestLayers(drawing).Slot(Layer::SlotCount), nullptr);
            EXPECT_GE(drawing.SampleRotation(), 0);
            EXPECT_LT(drawing.SampleRotation(), 24);
            EXPECT_LE(drawing.DebugLog.Lines().size(), LogLines::MaxLines + 1);
        }
        // The active window still paints and takes keys and clicks.
        frame.Area()->setActiveSubWindow(frame.Children().first());
        CPlintharView& view = *frame.ActiveView();
        // The sweep may have left the input lock on, and the key press below must get through.
        App->Settings().SetInputLock(false);
        view.PaintNow();
        // The picture is at least 1 by 1 even if the sweep shrank the view to nothing: a view of 0
        // by 300 has a picture of 1 by 300.
        EXPECT_EQ(view.Picture().size(), view.size().expandedTo(QSize(1, 1)));
        // Compares the text rather than the number of lines, which may stay the same once the log
        // is full.
        const QString before = view.State().DebugLog.Lines().join('\n');
        QTest::keyClick(&view, Qt::Key_F9);
        EXPECT_NE(view.State().DebugLog.Lines().join('\n'), before) << "the view no longer takes keys";
        // And the event loop still runs.
        bool ran = false;
        QTimer::singleShot(0, &frame, [&ran] { ran = true; });
        EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 5000));
    }
};

TEST_F(CrashSweepTest, RandomUseWithScriptedAnswers)
{
    // The order of these matters. The pool draws its files before any action, so one seed gives
    // one set of files. Leaving the test, the answerer stops first, and the watchdog joins its
    // thread while the trace it reads still exists.
    Random random = Seeded(20240917);
    Trace trace;
    Watchdog watchdog(trace, std::chrono::seconds(60));
    const FilePool pool(random);
    DialogAnswerer answerer(random, trace);
    Start();
    Sweep(*App->MainFrame(), random, Files, &Answers, pool, trace).Run(SweepSteps(4000));
    ExpectSound(*App->MainFrame());
    // Message boxes are answered by the script here, so the dialogs counted are the other ones
    // that commands open.
    EXPECT_GT(answerer.Answered, 0) << "no dialog was ever shown";
}

TEST_F(CrashSweepTest, RandomUseWithRealMessageBoxes)
{
    Random random = Seeded(77031);
    Trace trace;
    Watchdog watchdog(trace, std::chrono::seconds(60));
    const FilePool pool(random);
    DialogAnswerer answerer(random, trace);
    StartWithMessageBoxes();
    // Without a script, every message box is a real dialog and falls to the answerer, which is
    // slower; hence fewer steps.
    Sweep(*App->MainFrame(), random, Files, nullptr, pool, trace).Run(SweepSteps(1200));
    ExpectSound(*App->MainFrame());
    EXPECT_GT(answerer.Answered, 0);
}

// Every file of the pool and the odd paths through both Open commands, each
// followed by a paint and a little use of what was read.
TEST_F(CrashSweepTest, EveryFileThroughDrawingAndStyleOpen)
{
    Random random = Seeded(4411);
    Trace trace;
    Watchdog watchdog(trace, std::chrono::seconds(60));
    const FilePool pool(random);
    DialogAnswerer answerer(random, trace);
    CMainFrame& frame = Start();
    // 25 drawings, 24 style files and 5 odd paths make 54, so with two commands and three rounds
    // there are 324 opens.
    QStringList paths = pool.Drawings + pool.Styles + pool.Odd;
    for (int round = 0; round < 3; ++round) {
        for (const QString& path : paths) {
            for (CommandId id : {CommandId::FileOpen, CommandId::StyleOpen}) {
                trace.Note("open " + std::to_string(int(id)) + " " + path.toStdString());
                Answers.Answers = {PromptAnswer::Yes};
                Files.Answers = {path};
                frame.RouteCommand(id);
                QCoreApplication::processEvents();
                // Asked for anew after each command, since opening a file may change which window
                // is active.
                CPlintharView& view = *frame.ActiveView();
                for (const char* keys : {"+", "a", "i", "k", "o", "b", "q", "-", "z", "m"})
                    QTest::keyClicks(&view, QString::fromLatin1(keys));
                QTest::keyClick(&view, Qt::Key_End);
                QTest::keyClick(&view, Qt::Key_Left);
                QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(Pick(random, 1000), Pick(random, 700)));
                view.PaintNow();
                // A second sign of life, so the watchdog times the opening and painting of one
                // file and not the start of the next as well.
                trace.Note("painted");
            }
        }
        // Later rounds open them into windows of their own, through the recent list too.
        frame.RouteCommand(CommandId::NewWindow);
        frame.RouteCommand(CommandId::RecentFile1);
        std::shuffle(paths.begin(), paths.end(), random);
    }
    ExpectSound(frame);
}

// ActiveLayer may hold any number a dialog entry gives it; every key, click
// and command must then treat it as naming an empty slot.
TEST_F(CrashSweepTest, ActiveLayerOutsideTheTableBreaksNothing)
{
    Trace trace;
    Random random = Seeded(5);
    Watchdog watchdog(trace, std::chrono::seconds(60));
    DialogAnswerer answerer(random, trace);
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    const QPoint points[] = {{600, 400}, {60, 110}, {-5, -5}, {5000, 5000}};
    // The layer chooser takes any run of digits that fits 32 bits.
    for (const std::int32_t active : {1, 49, 50, 1000, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(active);
        for (const QChar c : ViewChars + QStringLiteral("0")) {
            // Set again before every input: a key may choose another layer and a paint resets one
            // that lies above the drawing, so the next input would no longer meet the value under
            // test.
            App->Settings().SetActiveLayer(active);
            trace.Note(std::string("char ") + char(c.unicode()));
            QTest::keyClicks(&view, QString(c));
        }
        for (const Qt::Key key : ViewKeys) {
            App->Settings().SetActiveLayer(active);
            QTest::keyClick(&view, key);
        }
        for (const QPoint at : points) {
            App->Settings().SetActiveLayer(active);
            Answers.Answers.clear();
            QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        }
        for (const CommandId id : {CommandId::EditCut, CommandId::SyncStyle, CommandId::ActiveLayerOnly,
                                   CommandId::ActiveLayerPlusOne, CommandId::ActiveLayerPlusTwo,
                                   CommandId::AllLayers, CommandId::ChooseLayer, CommandId::CountBricks,
                                   CommandId::ManageLayers}) {
            App->Settings().SetActiveLayer(active);
            frame.RouteCommand(id);
            // Painted at once, so that the view is drawn with whatever layer setting the command
            // left behind.
            view.PaintNow();
        }
        QCoreApplication::processEvents();
    }
    ExpectSound(frame);
}

// Answers a box raised by the painting as its event loop may: the window is
// resized and asked to paint again before the first paint has finished.
class PaintAgainPrompts final : public Prompts {
public:
    // While null, boxes are answered with Ok and not counted; the test sets it after the program
    // has started and clears it again before its last paint.
    CPlintharView* View = nullptr;
    int Shown = 0;
    PromptAnswer Show(const QString&, PromptButtons, PromptIcon, PromptDefault) override
    {
        // The limit ends the recursion: boxes 1 to 4 each ask for another paint, and from the
        // fifth on the answer is a plain Ok.
        if (View && ++Shown < 5) {
            // The new size differs from the one the outer paint began with, so anything that paint
            // still holds for the old size is out of date when it goes on.
            View->resize(View->size() + QSize(31, 17));
            View->PaintNow();
            QCoreApplication::processEvents();
        }
        return PromptAnswer::Ok;
    }
};

TEST_F(CrashSweepTest, PaintAskedForFromAMessageBoxOfThePaint)
{
    PaintAgainPrompts prompts;
    App = std::make_unique<CPlintharApp>(&prompts, &Files, &Printers);
    ASSERT_TRUE(App->InitInstance(std::nullopt));
    CPlintharView& view = *App->MainFrame()->ActiveView();
    prompts.View = &view;
    // An active layer above the drawing: the paint resets it and says so in a box.
    App->Settings().SetActiveLayer(7);
    view.PaintNow();
    // The paint asked for from inside the box must not raise a second one.
    EXPECT_EQ(prompts.Shown, 1);
    EXPECT_EQ(App->Settings().ActiveLayer(), 0);
    prompts.View = nullptr;
    view.PaintNow();
    EXPECT_EQ(view.Picture().size(), view.size());
    // The program holds a pointer to `prompts`, a local that goes at the end of this test, while
    // App belongs to the fixture and would outlive it.
    App.reset();
}

// Opening an entry of the recent list moves it to the top while the path is
// still in use; the window must read the file that was chosen.
TEST_F(CrashSweepTest, EveryRecentFileOpensTheFileItNames)
{
    QTemporaryDir dir;
    QStringList paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        paths << dir.filePath(QString::fromLatin1(name));
        // Opening it for writing is enough to create it. Its contents stay empty, as the checks
        // look at paths and titles.
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const CommandId entries[] = {CommandId::RecentFile1, CommandId::RecentFile2, CommandId::RecentFile3,
                                 CommandId::RecentFile4};
    CMainFrame& frame = Start();
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // Loops over a copy, because Remove changes the list itself. The list is rebuilt for every
        // index, since opening an entry reorders it.
        for (const QString& path : QStringList(frame.RecentFiles().Paths()))
            frame.RecentFiles().Remove(path);
        for (const QString& path : paths)
            frame.RecentFiles().Add(path);
        // Built apart, not copied: a copy would keep the list's storage alive.
        const QStringList before = {paths[3], paths[2], paths[1], paths[0]};
        ASSERT_EQ(frame.RecentFiles().Paths(), before);
        const QString chosen = before[index];
        frame.RouteCommand(entries[index]);
        EXPECT_EQ(frame.ActiveView()->State().DrawingPath(), chosen);
        EXPECT_EQ(frame.ActiveChild()->windowTitle(), QFileInfo(chosen).fileName());
        QStringList expected = before;
        // The chosen entry moves to the top and the others keep their order: with index 2, d, c,
        // b, a becomes b, d, c, a.
        expected.move(index, 0);
        EXPECT_EQ(frame.RecentFiles().Paths(), expected);
    }
}

} // namespace
