#pragma once
// The kinds of file a save may meet, each made in a scratch folder, with what
// a save to it must give; a picture of every entry below a folder (type, mode,
// owner, bytes or link text), so a test sees that a save changed exactly what
// it should; and a rerun of the current test as root in a mount namespace of
// its own, where device nodes can be made on a tmpfs without touching /dev.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace savetargets {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

inline bool IsRoot()
{
    return geteuid() == 0;
}

struct Entry {
    char Type = '?';
    mode_t Mode = 0;
    uid_t Uid = 0;
    gid_t Gid = 0;
    QByteArray Bytes; // a file's contents, a link's text, a device's numbers

    bool operator==(const Entry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << e.Type << ' ' << std::oct << e.Mode << std::dec << ' ' << e.Uid << ':' << e.Gid
               << " \"" << e.Bytes.left(40).toStdString() << (e.Bytes.size() > 40 ? "...\"" : "\"");
}

using Tree = std::map<std::string, Entry>;

// Every entry below `root`, links not followed, by its path from `root`.
inline Tree Snapshot(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0)
            continue;
        Entry e;
        e.Mode = info.st_mode & 07777;
        e.Uid = info.st_uid;
        e.Gid = info.st_gid;
        if (S_ISREG(info.st_mode)) {
            e.Type = 'f';
            QFile file(path);
            e.Bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        } else if (S_ISLNK(info.st_mode)) {
            e.Type = 'l';
            QByteArray text(4096, '\0');
            const ssize_t n = ::readlink(name.constData(), text.data(), size_t(text.size()));
            e.Bytes = n > 0 ? text.left(n) : QByteArray();
        } else if (S_ISDIR(info.st_mode)) {
            e.Type = 'd';
        } else if (S_ISFIFO(info.st_mode)) {
            e.Type = 'p';
        } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            e.Type = S_ISCHR(info.st_mode) ? 'c' : 'b';
            e.Bytes = QByteArray::number(major(info.st_rdev)) + ',' + QByteArray::number(minor(info.st_rdev));
        }
        tree[QDir(root).relativeFilePath(path).toStdString()] = e;
    }
    return tree;
}

inline void Put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

inline void Own(const QString& path, uid_t uid, gid_t gid)
{
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
}

inline void Link(const char* target, const QString& at)
{
    ASSERT_EQ(::symlink(target, QFile::encodeName(at).constData()), 0) << at.toStdString();
}

enum class Gives {
    Saved,       // the file(s) in NewBytesAt hold the new bytes
    WrittenInto, // a pipe or device took the bytes and is still there, unchanged
    Refused,     // nothing written, with "<path> is a folder, not a file." or the like
};

enum class Saver { Self, Nobody }; // Nobody: a user with no rights over root's files

struct Target {
    const char* Name;
    // Makes the target below `dir`; the path to save to, relative to `dir`.
    std::function<QString(const QString& dir)> Make;
    Gives Outcome;
    QStringList NewBytesAt; // relative to `dir`
    mode_t ModeAfter = 0;   // for NewBytesAt; 0: as it was
    Saver As = Saver::Self;
    bool NeedsRoot = false; // to give files away or to save as nobody
    const char* Refusal = nullptr;
};

inline QString LongName(int bytes)
{
    return QString(bytes - 4, QLatin1Char('w')) + QStringLiteral(".txt");
}

// Everything but devices, which need a mount namespace of their own.
inline std::vector<Target> FileTargets()
{
    const QByteArray old = "old drawing\r\n";
    return {
        {"regular file", [=](const QString& d) { Put(d + "/wall.txt", old); return QString("wall.txt"); },
         Gives::Saved, {"wall.txt"}},
        {"symbolic link",
         [=](const QString& d) {
             Put(d + "/wall.txt", old);
             Link("wall.txt", d + "/link.txt");
             return QString("link.txt");
         },
         Gives::Saved, {"wall.txt"}},
        {"link chain into another folder",
         [=](const QString& d) {
             QDir(d).mkdir("sub");
             Put(d + "/sub/wall.txt", old);
             Link("sub/wall.txt", d + "/first.txt");
             Link("../first.txt", d + "/sub/second.txt");
             Link("sub/second.txt", d + "/third.txt");
             return QString("third.txt");
         },
         Gives::Saved, {"sub/wall.txt"}},
        {"link to a file not yet there",
         [=](const QString& d) { Link("new.txt", d + "/link.txt"); return QString("link.txt"); },
         Gives::Saved, {"new.txt"}},
        {"hard link, its NAME~ taken by a file of the user's",
         [=](const QString& d) {
             Put(d + "/wall.txt", old);
             Put(d + "/wall.txt~", "the user's own backup");
             EXPECT_EQ(::link(QFile::encodeName(d + "/wall.txt").constData(),
                              QFile::encodeName(d + "/other name.txt").constData()), 0);
             return QString("wall.txt");
         },
         Gives::Saved, {"wall.txt", "other name.txt"}},
        {"a file of another owner, saved by root",
         [=](const QString& d) {
             Put(d + "/wall.txt", old, 0664);
             Own(d + "/wall.txt", Nobody, NoGroup);
             return QString("wall.txt");
         },
         Gives::Saved, {"wall.txt"}, 0, Saver::Self, true},
        {"root's file open to all, saved by nobody",
         [=](const QString& d) {
             QDir(d).mkdir("shared");
             ::chmod(QFile::encodeName(d + "/shared").constData(), 0777);
             Put(d + "/shared/wall.txt", old, 0666);
             return QString("shared/wall.txt");
         },
         Gives::Saved, {"shared/wall.txt"}, 0, Saver::Nobody, true},
        {"mode 0600", [=](const QString& d) { Put(d + "/wall.txt", old, 0600); return QString("wall.txt"); },
         Gives::Saved, {"wall.txt"}},
        {"mode 0444, saved by root",
         [=](const QString& d) { Put(d + "/wall.txt", old, 0444); return QString("wall.txt"); },
         Gives::Saved, {"wall.txt"}, 0, Saver::Self, true},
        {"mode 4755", [=](const QString& d) { Put(d + "/wall.txt", old, 04755); return QString("wall.txt"); },
         Gives::Saved, {"wall.txt"}, 0755},
        {"a writable file in a folder of mode 0555",
         [=](const QString& d) {
             QDir(d).mkdir("locked");
             Put(d + "/locked/wall.txt", old);
             // Root passes any mode: the file is nobody's, and nobody saves it.
             if (IsRoot())
                 Own(d + "/locked/wall.txt", Nobody, NoGroup);
             ::chmod(QFile::encodeName(d + "/locked").constData(), 0555);
             return QString("locked/wall.txt");
         },
         Gives::Saved, {"locked/wall.txt"}, 0, IsRoot() ? Saver::Nobody : Saver::Self},
        {"a name of 255 bytes",
         [=](const QString& d) { Put(d + "/" + LongName(255), old); return LongName(255); },
         Gives::Saved, {LongName(255)}},
        {"a name of 249 bytes",
         [=](const QString& d) { Put(d + "/" + LongName(249), old); return LongName(249); },
         Gives::Saved, {LongName(249)}},
        {"a new name of 255 bytes", [](const QString&) { return LongName(255); }, Gives::Saved,
         {LongName(255)}},
        {"a FIFO",
         [](const QString& d) {
             EXPECT_EQ(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0644), 0);
             return QString("pipe");
         },
         Gives::WrittenInto},
        {"a directory",
         [=](const QString& d) {
             QDir(d).mkdir("folder.txt");
             Put(d + "/folder.txt/inside", old);
             return QString("folder.txt");
         },
         Gives::Refused, {}, 0, Saver::Self, false, "is a folder, not a file."},
    };
}

// Made on a tmpfs in a private mount namespace only.
inline std::vector<Target> DeviceTargets()
{
    const auto node = [](const char* name, mode_t type, unsigned maj, unsigned min) {
        return [=](const QString& d) {
            EXPECT_EQ(::mknod(QFile::encodeName(d + "/" + name).constData(), type | 0666, makedev(maj, min)), 0)
                << name;
            return QString::fromLatin1(name);
        };
    };
    return {
        {"a character device (null)", node("null", S_IFCHR, 1, 3), Gives::WrittenInto},
        {"a block device", node("block", S_IFBLK, 7, 0), Gives::Refused, {}, 0, Saver::Self, false,
         "is a block device, not a file."},
    };
}

// The picture a save must leave: `before` with the new bytes at NewBytesAt
// (new files there are the saver's, with the mode the umask gives).
inline Tree Expected(const Tree& before, const Target& target, const QByteArray& bytes)
{
    Tree expected = before;
    for (const QString& name : target.NewBytesAt) {
        auto [it, added] = expected.try_emplace(name.toStdString());
        Entry& e = it->second;
        if (added) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            e = Entry{'f', mode_t(0666 & ~mask), target.As == Saver::Nobody ? Nobody : geteuid(),
                      target.As == Saver::Nobody ? NoGroup : getegid(), {}};
        }
        e.Bytes = bytes;
        if (target.ModeAfter)
            e.Mode = target.ModeAfter;
    }
    return expected;
}

// Regular files anywhere below `dir`: a backup left behind shows here.
inline QStringList FilesBelow(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Each folder below `dir` writable again, so that a scratch folder can go.
inline void MakeRemovable(const QString& dir)
{
    QDirIterator it(dir, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
}

// The read end of a FIFO, opened before the save so that the writer finds a reader.
class PipeReader {
public:
    explicit PipeReader(const QString& path)
        : Fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~PipeReader()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    // What the writer, done by now, left in the pipe.
    QByteArray Drain()
    {
        QByteArray bytes;
        char chunk[4096];
        ssize_t n = 0;
        while (Fd >= 0 && (n = ::read(Fd, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, n);
        return bytes;
    }
    bool Open() const { return Fd >= 0; }

private:
    int Fd;
};

// Saves to each target made in a scratch folder of its own (below `root`
// when given) and checks what it left: the new bytes where they belong, a
// pipe's reader given them, and not a byte nor a mode nor an owner changed
// anywhere else, no backup left in the data folder. `save(target, path,
// dataHome)` runs the save, checks its messages and returns the bytes it wrote.
template <typename Save>
void CheckTargets(const std::vector<Target>& targets, Save save, const QString& root = QString())
{
    for (const Target& target : targets) {
        SCOPED_TRACE(target.Name);
        if (target.NeedsRoot && !IsRoot()) {
            std::printf("not run without root: %s\n", target.Name);
            continue;
        }
        QTemporaryDir scratch(root.isEmpty() ? QDir::tempPath() + "/plinthar-XXXXXX" : root + "/plinthar-XXXXXX");
        QTemporaryDir dataHome;
        ASSERT_TRUE(scratch.isValid() && dataHome.isValid());
        // Nobody passes through both, as through any home.
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0755);
        ::chmod(QFile::encodeName(dataHome.path()).constData(), 0777);
        const QString path = scratch.filePath(target.Make(scratch.path()));
        const Tree before = Snapshot(scratch.path());
        const auto named = before.find(QDir(scratch.path()).relativeFilePath(path).toStdString());
        std::optional<PipeReader> reader;
        if (named != before.end() && named->second.Type == 'p') {
            reader.emplace(path);
            ASSERT_TRUE(reader->Open());
        }
        const QByteArray bytes = save(target, path, dataHome.path());
        if (reader) {
            EXPECT_EQ(reader->Drain(), bytes);
        }
        EXPECT_EQ(Snapshot(scratch.path()),
                  target.Outcome == Gives::Saved ? Expected(before, target, bytes) : before);
        EXPECT_EQ(FilesBelow(dataHome.path()), QStringList());
        MakeRemovable(scratch.path());
    }
}

// While it lives, this thread's file accesses are nobody's, who may not
// write root's files or folders, and root's file capabilities are gone.
class AsNobody {
public:
    AsNobody()
    {
        setfsgid(NoGroup);
        setfsuid(Nobody);
    }
    ~AsNobody()
    {
        setfsuid(0);
        setfsgid(0);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
};

// --- A mount namespace of the test's own --------------------------------------

constexpr const char* PrivateTmpfsVariable = "PLINTHAR_TEST_PRIVATE_TMPFS";

// Inside the rerun: the folder that is a fresh tmpfs of this namespace alone.
inline std::optional<QString> InsidePrivateMounts()
{
    const QByteArray dir = qgetenv(PrivateTmpfsVariable);
    if (dir.isEmpty())
        return std::nullopt;
    return QFile::decodeName(dir);
}

struct PrivateRun {
    QString SkipReason; // set when the rerun could not be made
    int Exit = -1;
    QByteArray Output;
};

// Runs the current test again in a new mount namespace (unshare -m), with a
// tmpfs mounted over a fresh folder; the mount goes with the namespace.
inline PrivateRun RerunInPrivateMounts(const QString& mountPoint)
{
    PrivateRun run;
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (!IsRoot()) {
        run.SkipReason = QStringLiteral("device nodes need root");
        return run;
    }
    if (unshare.isEmpty()) {
        run.SkipReason = QStringLiteral("no unshare here");
        return run;
    }
    if (QProcess::execute(unshare, {"-m", "--propagation", "private", "true"}) != 0) {
        run.SkipReason = QStringLiteral("no mount namespaces here");
        return run;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PrivateTmpfsVariable), mountPoint);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(unshare, {"-m", "--propagation", "private", "sh", "-c",
                            "mount -t tmpfs -o mode=0755 plinthar-test \"$0\" && exec \"$@\"", mountPoint,
                            QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), filter});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = process.readAll();
    return run;
}

} // namespace savetargets
