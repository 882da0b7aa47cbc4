// Every batch command that reads a drawing, on drawings whose files hold more
// than the table keeps: the editor's warning on standard error, the work done
// on what was read, and exit 1 where the written drawing lacks the rest.

#include "RunPlinthar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

namespace {

QByteArray Block(const QByteArray& name, int x, int y)
{
    return "LayerName\r\n" + name + "\r\nLevel\r\n0\r\nBricktype:\r\n0\r\nRotation:\r\n7\r\nXPosition:\r\n" +
           QByteArray::number(x) + "\r\nYPosition:\r\n" + QByteArray::number(y) + "\r\n";
}

// `layers` layers named L0, L1..., a brick each, far apart.
QByteArray ManyLayers(int layers)
{
    QByteArray bytes;
    for (int i = 0; i < layers; ++i)
        bytes += Block("L" + QByteArray::number(i), 1000 * i, 0);
    return bytes;
}

// One layer named `name` holding two bricks that pass into each other.
QByteArray NamedLayer(const QByteArray& name)
{
    return Block(name, 0, 0) + "Bricktype:\r\n0\r\nRotation:\r\n7\r\nXPosition:\r\n20\r\nYPosition:\r\n0\r\n";
}

QByteArray LongName()
{
    QByteArray name;
    for (int i = 0; i < 5000; ++i)
        name += char('a' + i % 26);
    return name;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Drawing {
    const char* What;
    QByteArray Cut;  // the file as given
    QByteArray Kept; // what the table keeps of it, as a file of its own
    QByteArray Warning;
    int Layers;       // layers written by --save-as
    int Bricks;       // bricks counted
    int OverlapsExit; // of --check-overlaps
};

struct Command {
    QStringList Arguments; // "OUT" stands for the file written, DRAWING is added last
    bool WritesDrawing;    // what it writes is a drawing, without what was not read
};

TEST(DroppedContent, EveryCommandWarnsDoesItsWorkAndFailsWhereTheWrittenDrawingLacksIt)
{
    const QByteArray longName = LongName();
    const Drawing drawings[] = {
        {"60 layers", ManyLayers(60), ManyLayers(50),
         "Warning: wall.txt: 10 layers after the 50th were not read; saving will not keep them.\n", 50, 50, 0},
        {"a name of 5000 characters", NamedLayer(longName), NamedLayer(longName.left(19)),
         "Warning: wall.txt: 1 layer name was cut to 19 characters and the end of 1 line longer than 298 "
         "characters was read as a line of its own; saving will not keep them.\n",
         1, 2, 3},
    };
    const Command commands[] = {
        {{"--count"}, false},
        {{"--count", "--csv", "--by-layer"}, false},
        {{"--render", "OUT.png", "--size", "400x300"}, false},
        {{"--check-overlaps"}, false},
        {{"--save-as", "OUT"}, true},
        {{"--lay-wall", "OUT", "--bricks", "3", "--at", "0,400"}, true},
        {{"--lay-pavement", "OUT", "--width", "500", "--length", "500", "--at", "0,-900"}, true},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.What);
        QTemporaryDir dir;
        // The same name in two folders, so that the outputs may be compared.
        ASSERT_TRUE(QDir(dir.path()).mkdir("cut") && QDir(dir.path()).mkdir("kept"));
        const QString cut = dir.filePath("cut/wall.txt");
        const QString kept = dir.filePath("kept/wall.txt");
        WriteFile(cut, drawing.Cut);
        WriteFile(kept, drawing.Kept);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.Arguments.join(' ').toStdString());
            auto run = [&](const QString& input, const QString& out) {
                QStringList arguments = command.Arguments;
                arguments.replaceInStrings(QStringLiteral("OUT"), out);
                return Plinthar(arguments + QStringList{input});
            };
            const QString cutOut = dir.filePath("cut/out");
            const QString keptOut = dir.filePath("kept/out");
            const Outcome whole = run(kept, keptOut);
            const Outcome part = run(cut, cutOut);
            ASSERT_NE(whole.Exit, -1);
            EXPECT_FALSE(whole.Err.contains("Warning")) << whole.Err.toStdString();
            // Said once, and besides it everything the command says of a whole drawing.
            EXPECT_EQ(part.Err.count(drawing.Warning), 1) << part.Err.toStdString();
            EXPECT_EQ(QByteArray(part.Err).replace(drawing.Warning, ""), whole.Err);
            EXPECT_EQ(part.Exit, command.WritesDrawing ? 1 : whole.Exit) << part.Err.toStdString();
            EXPECT_EQ(part.Out, whole.Out);
            const QString written = command.Arguments.contains("OUT.png") ? "/out.png" : "/out";
            EXPECT_EQ(ReadFile(dir.path() + "/cut" + written), ReadFile(dir.path() + "/kept" + written));
            if (command.Arguments.size() > 1 && command.Arguments[1].startsWith("OUT")) {
                EXPECT_FALSE(ReadFile(dir.path() + "/cut" + written).isEmpty());
            }
        }
        // What each wrote, as it reads.
        const QByteArray saved = ReadFile(dir.filePath("cut/out"));
        EXPECT_EQ(saved.count("LayerName\r\n"), drawing.Layers);
        const Outcome count = Plinthar({"--count", cut});
        EXPECT_EQ(count.Exit, 0);
        EXPECT_TRUE(count.Out.endsWith("Count totals\r\nStyle 0 Default brick Count " +
                                       QByteArray::number(drawing.Bricks) + " \r\n"))
            << count.Out.toStdString();
        EXPECT_EQ(Plinthar({"--check-overlaps", cut}).Exit, drawing.OverlapsExit);
        EXPECT_FALSE(QImage(dir.filePath("cut/out.png"), "PNG").isNull());
    }
}

TEST(DroppedContent, TheLayerAfterTheFiftiethAndTheCutNameAreNotWritten)
{
    QTemporaryDir dir;
    const QString many = dir.filePath("many.txt");
    const QString named = dir.filePath("named.txt");
    WriteFile(many, ManyLayers(60));
    WriteFile(named, NamedLayer(LongName()));
    const QString out = dir.filePath("out.txt");
    ASSERT_EQ(Plinthar({"--save-as", out, many}).Exit, 1);
    const QByteArray fifty = ReadFile(out);
    EXPECT_TRUE(fifty.contains("LayerName\r\nL49\r\n"));
    EXPECT_FALSE(fifty.contains("L50"));
    ASSERT_EQ(Plinthar({"--lay-wall", out, "--bricks", "2", named}).Exit, 1);
    EXPECT_TRUE(ReadFile(out).startsWith("LayerName\r\nabcdefghijklmnopqrs\r\nLevel\r\n0\r\n"));
    EXPECT_EQ(ReadFile(out).count("Bricktype:\r\n"), 4);
}

} // namespace
