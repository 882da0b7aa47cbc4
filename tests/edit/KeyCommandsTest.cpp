// Typed characters and special keys: what each one does and logs.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/KeyCommands.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <gtest/gtest.h>

namespace {

// Sends typed characters and function keys to a fresh drawing and checks the state they change and
// the debug log. Keys holds the settings, drawing and prompts that OnChar works on; Type sends one
// character and Log reads the lines back, newest last. Where a character also logs an action, its
// own Char line comes first.
struct Keys {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    void Type(QChar c) { return OnChar(View, Settings, Prompts, {}, c); }
    QStringList Log() { return View.DebugLog.Lines(); }
};

TEST(KeyCommands, SampleTurnsLogWithoutTrimming)
{
    Keys k;
    for (int i = 0; i < 8; ++i)
        k.Type(QChar('x'));
    k.Type(QChar('f'));
    EXPECT_EQ(k.View.SampleRotation(), 7);
    ASSERT_EQ(k.Log().size(), 10);
    EXPECT_EQ(k.Log()[8], QStringLiteral("Char f"));
    EXPECT_EQ(k.Log()[9], QStringLiteral("Spin clockwise"));
    k.Type(QChar('c'));
    // The log stood at 10 lines: Char c trims it to 9, and the turn's line, added without
    // trimming, makes 10 again. The plain append below trims, so it ends at 9.
    EXPECT_EQ(k.Log().size(), 10);
    EXPECT_EQ(k.Log().last(), QStringLiteral("Spin forward"));
    k.View.AppendToLog(QStringLiteral("next"));
    EXPECT_EQ(k.Log().size(), 9);
}

TEST(KeyCommands, DigitsChooseStylesAndOtherCharactersOnlyLog)
{
    Keys k;
    k.Type(QChar('7'));
    EXPECT_EQ(k.Settings.CurrentStyle(), 7);
    k.Type(QChar('F'));
    k.Type(QChar(0x20AC));
    EXPECT_EQ(k.Log(), (QStringList{"Char 7", "Char F", QString("Char ") + QChar(0x20AC)}));
    EXPECT_EQ(k.View.SampleRotation(), 3);
}

TEST(KeyCommands, LayerKeysStayInsideTheLayersInUse)
{
    Keys k;
    TestLayers(k.View).InsertLayer(1, DrawingLayer(QStringLiteral("1")));
    TestLayers(k.View).InsertLayer(2, DrawingLayer(QStringLiteral("2")));
    // The l key steps down and o steps up. This l must do nothing at layer 0: had it gone to -1,
    // the two o's would end at 1 and not 2. The third o stops at layer 2 in the same way.
    k.Type(QChar('l'));
    k.Type(QChar('o'));
    k.Type(QChar('o'));
    EXPECT_EQ(k.Settings.ActiveLayer(), 2);
    k.Type(QChar('o'));
    k.Type(QChar('l'));
    EXPECT_EQ(k.Settings.ActiveLayer(), 1);
}

TEST(KeyCommands, InsertKeysLogAfterTheAction)
{
    Keys k;
    TestLayers(k.View).Slot(0)->Bricks.push_back({.X = 1000, .Y = 2000, .Selected = 1});
    k.Type(QChar('k'));
    EXPECT_EQ(TestLayers(k.View).Slot(0)->Bricks.size(), 2u);
    EXPECT_EQ(k.Log(), (QStringList{"Char k", "Insert brick on right"}));
    k.Type(QChar('q'));
    EXPECT_EQ(k.Log().last(), QStringLiteral("Sync style"));
}

TEST(KeyCommands, FunctionKeysShiftTheDisplay)
{
    Keys k;
    struct Case {
        ViewKey Key;
        const char* Line;
        int X, Y;
    };
    // The offsets carry over from case to case, so the order matters: the second F7 leaves -20 for
    // F9 to clear. The stored Y offset runs against the sign in the log line, +20 taking it from 0
    // to -20.
    for (Case c : {Case{ViewKey::F7, "VK_F7 Display Y +20", 0, -20}, Case{ViewKey::F12, "VK_F12 Disp X +20", 20, -20},
                   Case{ViewKey::F8, "VK_F8 Display Y -20", 20, 0}, Case{ViewKey::F11, "VK_F11 Disp X -20", 0, 0},
                   Case{ViewKey::F7, "VK_F7 Display Y +20", 0, -20}, Case{ViewKey::F9, "VK_F9 zero display", 0, 0}}) {
        OnKeyDown(k.View, k.Settings, c.Key);
        EXPECT_EQ(k.Log().last(), QString::fromLatin1(c.Line));
        EXPECT_EQ(k.Settings.DisplayOffsetX(), c.X);
        EXPECT_EQ(k.Settings.DisplayOffsetY(), c.Y);
    }
    OnKeyDown(k.View, k.Settings, ViewKey::F2);
    EXPECT_EQ(k.Log().last(), QStringLiteral("VK_F2"));
}

TEST(KeyCommands, TogglesAndViewModes)
{
    Keys k;
    ToggleSnapToGrid(k.Settings);
    EXPECT_FALSE(k.Settings.SnapToGrid());
    ToggleShowGrid(k.Settings);
    EXPECT_TRUE(k.Settings.ShowGrid());
    SetViewMode(k.View, 2);
    EXPECT_EQ(k.View.ViewMode, 2);
}

} // namespace
