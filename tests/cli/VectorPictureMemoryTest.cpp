// --render to SVG and PDF at the largest window holds no bitmap of the
// picture's size: the program's peak memory, as the system counts it.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct MeasuredRun {
    int Exit = -1;
    long PeakKiB = -1;
};

// Runs the program with no display and reads its peak resident size from the
// system's accounting of the child. The child starts as a copy of this test,
// so the figure is at least this test's own size: it can only overstate.
MeasuredRun RunMeasured(const std::vector<std::string>& arguments)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 && variable.rfind("DISPLAY=", 0) != 0 &&
            variable.rfind("WAYLAND_DISPLAY=", 0) != 0)
            environment.push_back(variable);
    }
    std::vector<char*> argv{const_cast<char*>(PLINTHAR_BINARY)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    MeasuredRun run;
    const pid_t child = fork();
    if (child < 0)
        return run;
    if (child == 0) {
        execve(PLINTHAR_BINARY, argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.PeakKiB = usage.ru_maxrss;
    return run;
}

// Two bricks on one layer: a small drawing, a picture of the largest size.
const QByteArray SmallDrawing = "LayerName\r\nGround\r\nLevel\r\n0\r\n"
                                "Bricktype:\r\n0\r\nRotation:\r\n3\r\nXPosition:\r\n0\r\nYPosition:\r\n0\r\n"
                                "Bricktype:\r\n5\r\nRotation:\r\n0\r\nXPosition:\r\n100\r\nYPosition:\r\n0\r\n";

TEST(VectorPictureMemory, SvgAndPdfOfTheLargestWindowPeakFarBelowItsBitmap)
{
    QTemporaryDir dir;
    const QString drawing = dir.filePath("small.drw");
    {
        QFile file(drawing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SmallDrawing);
    }
    // A bitmap of 16384 x 16384 alone is 1 GiB. The sanitizers' shadow and
    // quarantine add some 40 MB to the program's figure (about 95 MB in their
    // build, 1.2 GB with such a bitmap), so there the bound is looser.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long MostKiB = 200L * 1000 * 1000 / 1024;
#else
    constexpr long MostKiB = 100L * 1000 * 1000 / 1024;
#endif
    struct Case {
        const char* name;
        QByteArray starts;
        QByteArray holds;
    };
    for (const Case& c : {Case{"big.svg", "<?xml", "<path"}, Case{"big.pdf", "%PDF-", "/MediaBox [0 0 16384"}}) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath(c.name);
        const MeasuredRun run =
            RunMeasured({"--render", out.toStdString(), "--size", "16384x16384", drawing.toStdString()});
        ASSERT_EQ(run.Exit, 0);
        EXPECT_GT(run.PeakKiB, 0);
        EXPECT_LE(run.PeakKiB, MostKiB) << "peak " << run.PeakKiB << " KiB";
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.starts));
        EXPECT_TRUE(bytes.contains(c.holds)) << "the picture is drawn";
        std::cout << c.name << ": peak " << run.PeakKiB << " KiB, " << bytes.size() << " bytes\n";
    }
}

} // namespace
