// The editor started where there is no display: it says so and ends with
// status 1, at once, instead of aborting.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct NoDisplayCase {
    const char* Name;
    QStringList Arguments;
    // Variables set after DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed.
    QList<std::pair<QString, QString>> Set;
};

TEST(EditorWithoutDisplay, SaysSoAndExitsWithOne)
{
    // A display that nobody serves.
    const QString deadDisplay = QStringLiteral(":7391");
    ASSERT_FALSE(QFile::exists(QStringLiteral("/tmp/.X11-unix/X7391")));
    const NoDisplayCase cases[] = {
        {"nothing set", {}, {}},
        {"with a drawing", {QStringLiteral("wall.drw")}, {}},
        {"the X11 platform chosen", {}, {{"QT_QPA_PLATFORM", "xcb"}}},
        // These get past the first look and fail inside Qt.
        {"a display named but not there", {}, {{"DISPLAY", deadDisplay}}},
        {"a platform that cannot start", {}, {{"QT_QPA_PLATFORM", "wayland"}}},
    };
    for (const NoDisplayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : c.Set)
            environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QDir::tempPath());
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(PLINTHAR_BINARY), c.Arguments);
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "still running after 5 seconds";
            continue;
        }
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        const QByteArray err = process.readAllStandardError();
        EXPECT_TRUE(err.endsWith("plinthar: cannot open the display; use --render or --count without one\n"))
            << err.toStdString();
        EXPECT_EQ(err.count("plinthar:"), 1) << err.toStdString();
    }
}

} // namespace
