#pragma once
// A scratch folder for the --lay-plan tests: plan files written into it, and
// the drawings the program writes there read back.

#include "files/DrawingFile.h"
#include "model/Layer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A small L of two runs with a door and a window, a line for each statement
// (line 1 is the comment).
inline constexpr char SmallPlan[] = "# two runs meeting at a corner\n"
                                    "bond stretcher\n"
                                    "style 0\n"
                                    "height 600\n"
                                    "walls 0,0 3000,0 3000,2000\n"
                                    "opening 1 500 900 sill 0 head 450\n"
                                    "opening 2 600 600 sill 150 head 450\n";

class PlanFiles : public ::testing::Test {
protected:
    QTemporaryDir Dir;

    QString Path(const QString& name) const { return Dir.filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static Layer ReadDrawing(const QString& path)
    {
        Layer layers;
        EXPECT_EQ(ReadDrawingFile(path, layers, FileKinds::AnyReadable).Result, OpenResult::Read) << path.toStdString();
        return layers;
    }
};
