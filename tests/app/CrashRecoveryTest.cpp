// Crash recovery across programs, as a person meets it: the real editor on an
// X server of its own, driven by xdotool's key presses, killed with SIGKILL
// and started again; what it leaves and what it saves read back from disk.
// Every editor here gets a home, data and settings folders of its own.

#include "ShellFixture.h"
#include "files/DrawingFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray Written(const Layer& layers)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDrawing(buffer, layers);
    return buffer.data();
}

// Polls `done` every 100 ms for up to `ms`.
template <typename Done> bool Eventually(Done done, int ms)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (done())
            return true;
        QThread::msleep(100);
    }
    return done();
}

// An X server on a display it chose itself, so that tests running at once never share one.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        Server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
        if (!Server.waitForStarted(10000))
            return;
        // It writes its display's number once it takes connections.
        QByteArray number;
        while (!number.contains('\n') && Server.waitForReadyRead(10000))
            number += Server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        Name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay()
    {
        // Asked to end, the server takes its lock file and socket with it: a
        // killed one leaves them, and two servers starting at once may both
        // take that stale number, one unlinking the other's socket.
        Server.terminate();
        if (!Server.waitForFinished(5000)) {
            Server.kill();
            Server.waitForFinished(5000);
        }
    }
    QString Name;

private:
    QProcess Server;
};

// One run of build/bin/plinthar under the display, with the given home.
class Editor {
public:
    // `folder`: the folder it is started in (empty: this test's own).
    Editor(const QString& display, const QString& home, const QStringList& arguments, const QString& folder = {})
    {
        QProcessEnvironment env;
        for (const char* kept : {"PATH", "LANG", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(kept))
                env.insert(kept, qEnvironmentVariable(kept));
        // The X keyboard library hands strndup arrays without a terminator,
        // which the strict string check of a sanitizer build stops at: not
        // ours to check in a library of the system.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        Process.setProcessEnvironment(env);
        if (!folder.isEmpty())
            Process.setWorkingDirectory(folder);
        Arguments = arguments;
        Start();
    }
    ~Editor() { Kill(); }
    // Killed, then started again as it was.
    void Restart()
    {
        Kill();
        Start();
    }
    void Kill()
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.kill(); // SIGKILL: nothing of the editor runs after it
        Process.waitForFinished(10000);
    }
    qint64 Pid() const { return Process.processId(); }
    bool Running()
    {
        // Without an event loop the process's end is noticed only when asked.
        Process.waitForFinished(0);
        return Process.state() == QProcess::Running;
    }
    QString Said() { return QString::fromLocal8Bit(Process.readAllStandardError()); }

private:
    void Start()
    {
        Process.start(QStringLiteral(PLINTHAR_BINARY), Arguments);
        Process.waitForStarted(10000);
    }
    QProcess Process;
    QStringList Arguments;
};

class CrashRecoveryTest : public ShellTest {
protected:
    // How long an editor may take to show a window: a sanitizer build started
    // on a busy two-core machine can take well over the usual second.
    static constexpr int StartWait = 60000;

    void SetUp() override
    {
        ShellTest::SetUp();
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps installs them)";
        Display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(Display->Name.isEmpty()) << "Xvfb did not start";
        Home = Dir.filePath("home");
        ASSERT_TRUE(QDir().mkpath(Home));
        Wall = Dir.filePath("wall.txt");
        Layer layers;
        layers.ResetToLayer0().Bricks.push_back(PlacedBrick{.X = 1000, .Y = 2000, .StyleId = 3, .Rotation = 3});
        Original = Written(layers);
        QFile file(Wall);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Original);
    }

    std::unique_ptr<Editor> StartEditor(const QStringList& arguments = {}, const QString& folder = {})
    {
        return std::make_unique<Editor>(Display->Name, Home, arguments, folder);
    }
    QString Xdo(const QStringList& arguments)
    {
        QProcess xdo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", Display->Name);
        xdo.setProcessEnvironment(env);
        xdo.start(QStringLiteral("xdotool"), arguments);
        if (!xdo.waitForFinished(10000))
            xdo.kill();
        return QString::fromLocal8Bit(xdo.readAllStandardOutput()).trimmed();
    }
    // The editor's visible windows by title: its main window and any message box ("Plinthar").
    QMap<QString, QString> Windows(const Editor& editor)
    {
        QMap<QString, QString> titled;
        const QStringList ids =
            Xdo({"search", "--all", "--onlyvisible", "--pid", QString::number(editor.Pid()), "--name", "Plinthar"})
                .split('\n', Qt::SkipEmptyParts);
        for (const QString& id : ids)
            titled.insert(Xdo({"getwindowname", id}), id);
        return titled;
    }
    // Waits for the editor's window `title`. While other tests start and end
    // their X servers, an editor now and then finds its display's socket
    // missing for a moment and ends at once ("cannot open the display"); one
    // that has ended, or shows no window at all in 30 s, is started again, once.
    QString WaitForWindow(Editor& editor, const QString& title)
    {
        QString id;
        auto shown = [&] { return !(id = Windows(editor).value(title)).isEmpty(); };
        auto gone = [&] { return !editor.Running(); };
        if (Eventually([&] { return shown() || gone(); }, 30000) && !id.isEmpty())
            return id;
        if (!editor.Running() || Windows(editor).isEmpty()) {
            editor.Restart();
            Eventually(shown, StartWait);
        }
        return id;
    }
    // Keys as typed on the focused window.
    void Press(const QString& window, const QStringList& keys)
    {
        Xdo({"windowfocus", "--sync", window});
        QThread::msleep(200);
        Xdo(QStringList{"key", "--delay", "80"} + keys);
    }
    // Presses `keys` until `done`; again only while `unanswered` says they were lost.
    template <typename Done, typename Unanswered>
    bool PressUntil(const QString& window, const QStringList& keys, Done done, Unanswered unanswered)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Press(window, keys);
            if (Eventually(done, 4000))
                return true;
            if (!unanswered())
                return Eventually(done, 10000);
        }
        return false;
    }
    QString RecoveryFolder() const { return Home + "/data/Plinthar/recovery"; }
    QStringList Kept() const { return QDir(RecoveryFolder()).entryList({"*.txt"}, QDir::Files, QDir::Name); }

    // The keys of the test, pressed on a window of this process: what the
    // drawing is after them. Home selects the brick, k k i lay three beside
    // it, a turns the new one, Right moves it.
    const QStringList EditKeys{"Home", "k", "k", "i", "a", "Right"};
    QByteArray EditedHere()
    {
        CMainFrame& frame = Start(Wall);
        QTest::keyClick(frame.windowHandle(), Qt::Key_Home);
        for (const char c : {'k', 'k', 'i', 'a'})
            QTest::keyClick(frame.windowHandle(), c);
        QTest::keyClick(frame.windowHandle(), Qt::Key_Right);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QByteArray edited = Written(frame.ActiveView()->State().Layers());
        App.reset();
        return edited;
    }
    // Starts an editor on wall.txt (or on `given`, named so on its command
    // line, in `folder`), edits it and waits until its recovery file holds the edit.
    std::unique_ptr<Editor> EditWall(const QByteArray& edited, const QString& given = {}, const QString& folder = {})
    {
        const QString file = given.isEmpty() ? Wall : given;
        const QString title = "Plinthar - " + QFileInfo(file).fileName();
        const QString original = Contents(folder.isEmpty() ? file : folder + '/' + file);
        std::unique_ptr<Editor> editor;
        // Keys sent before a window without a window manager has taken the
        // focus are lost; the drawing is then untouched and its editor can
        // be started again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            editor = StartEditor({file}, folder);
            const QString frame = WaitForWindow(*editor, title);
            if (frame.isEmpty()) {
                ADD_FAILURE() << "no window: " << editor->Said().toStdString();
                return editor;
            }
            Press(frame, EditKeys);
            if (Eventually([&] { return !Windows(*editor).value(title + "*").isEmpty(); }, 5000))
                break;
            EXPECT_EQ(Contents(folder.isEmpty() ? file : folder + '/' + file), original);
            editor->Kill();
            editor.reset();
        }
        if (!editor) {
            ADD_FAILURE() << "the keys never reached the drawing";
            return editor;
        }
        EXPECT_TRUE(Eventually(
            [&] { return Kept().size() == 1 && Contents(RecoveryFolder() + '/' + Kept()[0]) == edited; }, StartWait))
            << "kept: " << Kept().join(' ').toStdString();
        return editor;
    }

    QTemporaryDir Dir;
    std::unique_ptr<VirtualDisplay> Display;
    QString Home;
    QString Wall;
    QByteArray Original;
};

TEST_F(CrashRecoveryTest, AKilledEditorsDrawingIsRecoveredAndSavedAsItWasEdited)
{
    const QByteArray edited = EditedHere();
    ASSERT_NE(edited, Original);

    auto first = EditWall(edited);
    ASSERT_FALSE(HasFailure());
    const QString kept = RecoveryFolder() + '/' + Kept()[0];
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFileInfo(kept).permissions() & ~user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contents(Wall), Original) << "nothing is saved behind the user's back";
    first->Kill();
    ASSERT_TRUE(QFileInfo::exists(kept));

    // Started again: offered, recovered into a window of its own, saved.
    auto second = StartEditor();
    const QString frame = WaitForWindow(*second, "Plinthar - Plinthar1");
    ASSERT_FALSE(frame.isEmpty()) << second->Said().toStdString() << " windows: "
                                  << Windows(*second).keys().join(", ").toStdString()
                                  << (second->Running() ? "" : " (it is no longer running)");
    QString box;
    ASSERT_TRUE(Eventually([&] { return !(box = Windows(*second).value("Plinthar")).isEmpty(); }, StartWait))
        << "no recovery question";
    const auto recovered = [&] { return !Windows(*second).value("Plinthar - wall.txt*").isEmpty(); };
    const auto asking = [&] { return Windows(*second).contains("Plinthar"); };
    ASSERT_TRUE(PressUntil(box, {"Return"}, recovered, asking)) // Recover
        << Windows(*second).keys().join(", ").toStdString();
    EXPECT_TRUE(PressUntil(frame, {"ctrl+s"}, [&] { return Contents(Wall) == edited; }, [&] { return !asking(); }))
        << Windows(*second).keys().join(", ").toStdString();
    EXPECT_TRUE(Eventually([&] { return Kept().isEmpty(); }, 5000)) << "the saved drawing keeps no recovery file";
    EXPECT_TRUE(second->Running());
}

TEST_F(CrashRecoveryTest, AnEditorStartedWhileAnotherRunsOffersNothing)
{
    const QByteArray edited = EditedHere();
    auto first = EditWall(edited);
    ASSERT_FALSE(HasFailure());
    const QStringList kept = Kept();

    auto second = StartEditor();
    ASSERT_FALSE(WaitForWindow(*second, "Plinthar - Plinthar1").isEmpty()) << second->Said().toStdString();
    // Long enough for any question to be up.
    QThread::msleep(2000);
    EXPECT_EQ(Windows(*second).keys(), QStringList{"Plinthar - Plinthar1"});
    EXPECT_EQ(Kept(), kept);
    EXPECT_EQ(Contents(RecoveryFolder() + '/' + kept[0]), edited);

    // Once the first is gone, the next editor to start is offered its drawing.
    first->Kill();
    auto third = StartEditor();
    EXPECT_TRUE(Eventually([&] { return Windows(*third).contains("Plinthar"); }, StartWait)) << "no recovery question";
    EXPECT_EQ(Windows(*second).keys(), QStringList{"Plinthar - Plinthar1"});
}

TEST_F(CrashRecoveryTest, ADrawingOpenedByARelativeNameIsRecoveredFromAnotherFolderAndSavedToItsOwnFile)
{
    const QByteArray edited = EditedHere();
    const QString x = Dir.filePath("x"), y = Dir.filePath("y");
    ASSERT_TRUE(QDir().mkpath(x));
    ASSERT_TRUE(QDir().mkpath(y));
    ASSERT_TRUE(QFile::rename(Wall, x + "/a.txt"));
    // Another drawing of the same name where the editor starts next.
    const QByteArray unrelated = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n";
    {
        QFile file(y + "/a.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(unrelated);
    }

    auto first = EditWall(edited, "a.txt", x);
    ASSERT_FALSE(HasFailure());
    first->Kill();

    auto second = StartEditor({}, y);
    const QString frame = WaitForWindow(*second, "Plinthar - Plinthar1");
    ASSERT_FALSE(frame.isEmpty()) << second->Said().toStdString() << " windows: "
                                  << Windows(*second).keys().join(", ").toStdString()
                                  << (second->Running() ? "" : " (it is no longer running)");
    QString box;
    ASSERT_TRUE(Eventually([&] { return !(box = Windows(*second).value("Plinthar")).isEmpty(); }, StartWait))
        << "no recovery question";
    const auto recovered = [&] { return !Windows(*second).value("Plinthar - a.txt*").isEmpty(); };
    const auto asking = [&] { return Windows(*second).contains("Plinthar"); };
    ASSERT_TRUE(PressUntil(box, {"Return"}, recovered, asking)) << Windows(*second).keys().join(", ").toStdString();
    EXPECT_TRUE(PressUntil(frame, {"ctrl+s"}, [&] { return Contents(x + "/a.txt") == edited; },
                           [&] { return !asking(); }))
        << Windows(*second).keys().join(", ").toStdString();
    EXPECT_EQ(Contents(y + "/a.txt"), unrelated) << "the other folder's drawing is left alone";
    EXPECT_TRUE(Eventually([&] { return Kept().isEmpty(); }, 5000));
}

TEST_F(CrashRecoveryTest, ADamagedRecoveryFileIsSaidAndKeptAsideAndTheDrawingsFileIsLeftAlone)
{
    const QByteArray edited = EditedHere();
    auto first = EditWall(edited);
    ASSERT_FALSE(HasFailure());
    first->Kill();
    const QString kept = RecoveryFolder() + '/' + Kept()[0];
    QByteArray noise(4096, '\0');
    quint32 seed = 39;
    for (char& byte : noise)
        byte = char((seed = seed * 1103515245u + 12345u) >> 24);
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(noise);
    }

    auto second = StartEditor();
    const QString frame = WaitForWindow(*second, "Plinthar - Plinthar1");
    ASSERT_FALSE(frame.isEmpty()) << second->Said().toStdString() << " windows: "
                                  << Windows(*second).keys().join(", ").toStdString()
                                  << (second->Running() ? "" : " (it is no longer running)");
    QString box;
    ASSERT_TRUE(Eventually([&] { return !(box = Windows(*second).value("Plinthar")).isEmpty(); }, StartWait))
        << "no recovery question";
    // Recover: the recovery question gives way to the message of the damaged file.
    QString damaged;
    ASSERT_TRUE(PressUntil(
        box, {"Return"},
        [&] { return !(damaged = Windows(*second).value("Plinthar")).isEmpty() && damaged != box; },
        [&] { return Windows(*second).value("Plinthar") == box; }))
        << Windows(*second).keys().join(", ").toStdString();
    // Return keeps it aside.
    const QString aside = Home + "/data/Plinthar/damaged/" + QFileInfo(kept).fileName();
    EXPECT_TRUE(PressUntil(damaged, {"Return"}, [&] { return Contents(aside) == noise; },
                           [&] { return Windows(*second).value("Plinthar") == damaged; }))
        << Windows(*second).keys().join(", ").toStdString();
    EXPECT_TRUE(Kept().isEmpty());
    EXPECT_EQ(Windows(*second).keys(), QStringList{"Plinthar - Plinthar1"}) << "no window is bound to wall.txt";
    EXPECT_EQ(Contents(Wall), Original);
    EXPECT_TRUE(second->Running());
}

} // namespace
