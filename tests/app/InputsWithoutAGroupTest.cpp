// Every key, character and click a drawing window knew before groups, each
// from the same drawing with no group chosen, and exactly what it did then:
// the lines it logged, the bricks of each layer, the questions it asked and
// the settings it changed. Nothing here makes a group, and none appears.

#include "ShellFixture.h"
#include "model/SharedSettings.h"
#include "support/DocumentTestAccess.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <list>
#include <string>

namespace {

// Layer 0 holds A (0, 0), B (40, 0), C (0, 60), selected, and D (100, 100);
// layer 1, raised 16 pixels, holds E (0, 0).
const std::vector<PlacedBrick> Layer0Bricks = {{.X = 0, .Y = 0},
                                               {.X = 40, .Y = 0, .StyleId = 9},
                                               {.X = 0, .Y = 60, .StyleId = 2, .Rotation = 5, .Selected = 1},
                                               {.X = 100, .Y = 100}};
// Reset copies these lists into the drawing and Outcome compares against them, so a change here
// changes the expected strings too. A brick with no rotation given has rotation 3, which is why A
// reads 0,0,0,3.
const std::vector<PlacedBrick> Layer1Bricks = {{.X = 0, .Y = 0, .StyleId = 1}};

// One window serves all the cases: Reset, the input, then Outcome, which turns the result into one
// line of text. Whatever an input can change must be put back by Reset, or it would show up in the
// next case.
class InputsWithoutAGroupTest : public DrawingWindowTest {
public:
    // The same drawing, settings and window before every input.
    void Reset() {
        // Writable access to the layers, so the bricks are put back without running a command.
        Layer &layers = TestLayers(View().State());
        layers.Slot(0)->Bricks = Layer0Bricks;
        // Layer 1 is made the first time, or again if an input removed it; otherwise the existing
        // one just gets its bricks back.
        if (!layers.Slot(1))
            layers.LayerSlots[1].emplace(QStringLiteral("Layer 1"), 16);
        layers.Slot(1)->Bricks = Layer1Bricks;
        // This has to bring back the display offset, the active layer and snapping, because
        // nothing else in Reset does and Outcome reports them. The calls after it set the style
        // and grid on top.
        Settings().ResetForNewView();
        Settings().SetCurrentStyle(0);
        Settings().SetShowGrid(false);
        View().State().ViewMode = 0;
        // These faces give the sample rotation 3, the value Outcome treats as unchanged.
        View().State().SetSampleFaces({0, 5});
        View().SetZoomFactor(1.0);
        View().PaintNow();
        Settle();
        // Messages and log lines are cleared after the painting and settling, so that nothing
        // Reset itself caused is counted as the input's doing.
        Answers.Messages.clear();
        Answers.Answers.clear();
        while (!View().State().DebugLog.Lines().isEmpty())
            View().State().DebugLog.RemoveAt(0);
        // A failure here is recorded but ends only Reset, not the test that called it.
        ASSERT_TRUE(View().Group().IsEmpty());
    }

    // The angle is in eighths of a degree, as Qt counts it, so 120 is one notch of an ordinary
    // wheel. The event is sent straight to the view with its position in both view and screen
    // coordinates.
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, View().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&View(), &event);
        Settle();
    }
    // No move events come between the press and the release, so the view has only the two end
    // points to go by.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mousePress(&View(), Qt::LeftButton, modifiers, from);
        QTest::mouseRelease(&View(), Qt::LeftButton, modifiers, to);
        Settle();
    }

    // What the input did, as the differences from the drawing Reset made.
    QString Outcome() {
        // The log part is always present; each other part appears only when its value differs from
        // the start. The order is fixed, and the expected strings must follow it: log, layers,
        // messages, offset, style, active layer, grid, snap, mode, sample, zoom.
        QStringList parts;
        const QStringList log = View().State().DebugLog.Lines();
        parts << QStringLiteral("log=") + log.join(QLatin1Char('/'));
        const Layer &layers = View().State().Layers();
        const std::vector<PlacedBrick> *before[] = {&Layer0Bricks, &Layer1Bricks};
        for (int slot = 0; slot < 2; ++slot) {
            const DrawingLayer *layer = layers.Slot(slot);
            // An input that removes a layer is reported as such, and the layer is not read.
            if (!layer) {
                parts << QStringLiteral("L%1 gone").arg(slot);
                continue;
            }
            // An unchanged layer is left out, but a changed one is written whole, so the expected
            // string also shows that the other bricks stayed as they were.
            if (layer->Bricks == *before[slot])
                continue;
            QStringList bricks;
            // Each brick is written as X, Y, style and rotation, with a star when it is selected.
            // C at the start would read 0,60,2,5*.
            for (const PlacedBrick &b : layer->Bricks)
                bricks << QStringLiteral("%1,%2,%3,%4%5")
                              .arg(b.X)
                              .arg(b.Y)
                              .arg(b.StyleId)
                              .arg(b.Rotation)
                              .arg(b.Selected ? QStringLiteral("*") : QString());
            parts << QStringLiteral("L%1=").arg(slot) + bricks.join(QLatin1Char(';'));
        }
        if (!Answers.Messages.isEmpty())
            parts << QStringLiteral("said=") + Answers.Texts().join(QLatin1Char('/'));
        const SharedSettings &s = Settings();
        if (s.DisplayOffsetX() != 0 || s.DisplayOffsetY() != 0)
            parts << QStringLiteral("off=%1,%2").arg(s.DisplayOffsetX()).arg(s.DisplayOffsetY());
        if (s.CurrentStyle() != 0)
            parts << QStringLiteral("style=%1").arg(s.CurrentStyle());
        if (s.ActiveLayer() != 0)
            parts << QStringLiteral("layer=%1").arg(s.ActiveLayer());
        // The grid is reported when on and snapping when off, because each case starts with the
        // grid hidden and snapping on.
        if (s.ShowGrid())
            parts << QStringLiteral("grid");
        if (!s.SnapToGrid())
            parts << QStringLiteral("no snap");
        if (View().State().ViewMode != 0)
            parts << QStringLiteral("mode=%1").arg(View().State().ViewMode);
        if (View().State().SampleRotation() != 3)
            parts << QStringLiteral("sample=%1").arg(View().State().SampleRotation());
        // An exact comparison is enough because Reset sets the zoom to exactly 1.0.
        if (View().ZoomFactor() != 1.0)
            parts << QStringLiteral("zoom=%1").arg(View().ZoomFactor());
        return parts.join(QLatin1Char(' '));
    }
};

using Act = std::function<void(InputsWithoutAGroupTest &)>;

Act Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The captures are by value because the act runs from the table, after this function has
    // returned.
    return [=](InputsWithoutAGroupTest &t) { t.Press(key, modifiers); };
}
Act Char(char c) {
    return [=](InputsWithoutAGroupTest &t) { t.Type(c); };
}
Act ClickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
    return [=](InputsWithoutAGroupTest &t) {
        // The click goes straight to the view, so the act itself must let the window settle before
        // the outcome is read.
        QTest::mouseClick(&t.View(), button, modifiers, at);
        t.Settle();
    };
}
// As the window system gives a double click: a click, then the second press
// as a double click, then its release.
Act DoubleClickAt(QPoint at)
{
    // The table expects two bricks at the same place: the first click lays one, and the second
    // press, arriving as a double click, lays another, which ends up selected.
    return [=](InputsWithoutAGroupTest& t) {
        QTest::mouseClick(&t.View(), Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), t.View().mapToGlobal(QPointF(at)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&t.View(), &second);
        QTest::mouseRelease(&t.View(), Qt::LeftButton, Qt::NoModifier, at);
        t.Settle();
    };
}
Act DragFrom(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](InputsWithoutAGroupTest &t) { t.Drag(from, to, modifiers); };
}
Act WheelAt(QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    return [=](InputsWithoutAGroupTest &t) { t.Wheel(at, angle, modifiers); };
}

// Name and Expected are not owned, so the text they point to must outlive the table. Literals do,
// and so do the strings in CharNames.
struct InputCase {
    const char *Name;
    Act Do;
    const char *Expected;
};

// Window points at Actual Size: the origin is at (600, 300).
constexpr QPoint EmptyGround{300, 500};
// A lies here, 4 to the right of the origin, but E on layer 1 can be hit at this point too.
// Ctrl+click therefore selects E and makes layer 1 active, while a plain click lays a new brick at
// (0, 0).
constexpr QPoint OverA{604, 300};
// A drag that starts here turns the sample and leaves the display offset alone.
constexpr QPoint LeftHandle{60, 110};

// Names of the character cases, kept for the test's run.
std::list<std::string> CharNames;

// Each expected string can be worked out from C, the selected brick. 'q' takes over its style 2
// and rotation 5. 'i' and 'j' put the new brick before C in the list, at (0, 49) and (-21, 60),
// and 'k' and 'm' put it after C, at (21, 60) and (0, 71).
std::vector<InputCase> Cases() {
    // Delete removes C and selects D. Drags move the display in whole steps of 20: 45 to the right
    // gives 40, and 21 up gives -20. A move of 19 counts as a click, placed where the button is
    // released: the brick lands at (-43, 330), not at (-57, 344) as for a click at the starting
    // point.
    std::vector<InputCase> cases = {
        {"Left", Key(Qt::Key_Left), "log=VK_LEFT/X -1 L0=0,0,0,3;40,0,9,3;-1,60,2,5*;100,100,0,3"},
        {"Right", Key(Qt::Key_Right), "log=VK_RIGHT/X 1 L0=0,0,0,3;40,0,9,3;1,60,2,5*;100,100,0,3"},
        {"Up", Key(Qt::Key_Up), "log=VK_UP/Y 59 L0=0,0,0,3;40,0,9,3;0,59,2,5*;100,100,0,3"},
        {"Down", Key(Qt::Key_Down), "log=VK_DOWN/Y 61 L0=0,0,0,3;40,0,9,3;0,61,2,5*;100,100,0,3"},
        {"Shift+Left", Key(Qt::Key_Left, Qt::ShiftModifier),
         "log=VK_LEFT/X -1 L0=0,0,0,3;40,0,9,3;-1,60,2,5*;100,100,0,3"},
        {"Shift+Right", Key(Qt::Key_Right, Qt::ShiftModifier),
         "log=VK_RIGHT/X 1 L0=0,0,0,3;40,0,9,3;1,60,2,5*;100,100,0,3"},
        {"Shift+Up", Key(Qt::Key_Up, Qt::ShiftModifier), "log=VK_UP/Y 59 L0=0,0,0,3;40,0,9,3;0,59,2,5*;100,100,0,3"},
        {"Shift+Down", Key(Qt::Key_Down, Qt::ShiftModifier),
         "log=VK_DOWN/Y 61 L0=0,0,0,3;40,0,9,3;0,61,2,5*;100,100,0,3"},
        {"Home", Key(Qt::Key_Home),
         "log=VK_HOME/Select the first brick/Brick index 0/Layer 0/X 0/Y 0 L0=0,0,0,3*;40,0,9,3;0,60,2,5;100,100,0,3"},
        {"End", Key(Qt::Key_End),
         "log=VK_END/Select last brick/Brick index 3/Layer 0/X 100/Y 100 L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3*"},
        {"Insert", Key(Qt::Key_Insert), "log=VK_INSERT"},
        {"Delete", Key(Qt::Key_Delete), "log=VK_DELETE L0=0,0,0,3;40,0,9,3;100,100,0,3*"},
        {"F2", Key(Qt::Key_F2), "log=VK_F2"},
        {"F7", Key(Qt::Key_F7), "log=VK_F7 Display Y +20 off=0,-20"},
        {"F8", Key(Qt::Key_F8), "log=VK_F8 Display Y -20 off=0,20"},
        {"F9", Key(Qt::Key_F9), "log=VK_F9 zero display"},
        {"F11", Key(Qt::Key_F11), "log=VK_F11 Disp X -20 off=-20,0"},
        {"F12", Key(Qt::Key_F12), "log=VK_F12 Disp X +20 off=20,0"},
        {"PageUp", Key(Qt::Key_PageUp), "log=VK_PRIOR Page Up L0=0,0,0,3*;40,0,9,3;0,60,2,5;100,100,0,3"},
        {"PageDown", Key(Qt::Key_PageDown), "log=VK_NEXT Page Down L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3*"},
        {"Escape", Key(Qt::Key_Escape), "log=Char \x1b"},
        {"Return", Key(Qt::Key_Return), "log=Char \r"},
        {"Tab", Key(Qt::Key_Tab), "log=Char \t"},
        {"Space", Key(Qt::Key_Space), "log=Char  "},
        {"click on empty ground", ClickAt(EmptyGround), "log= L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3;-57,344,0,3*"},
        {"click over a brick", ClickAt(OverA), "log= L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3;0,0,0,3*"},
        {"Shift+click on empty ground", ClickAt(EmptyGround, Qt::ShiftModifier),
         "log= L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3;-57,344,0,3*"},
        {"Ctrl+click over a brick", ClickAt(OverA, Qt::ControlModifier),
         "log=Select brick 0 on layer 1 L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3 L1=0,0,1,3* layer=1"},
        {"Ctrl+click on empty ground", ClickAt(EmptyGround, Qt::ControlModifier),
         "log=Select no brick L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3"},
        {"Ctrl+Shift+click over a brick", ClickAt(OverA, Qt::ControlModifier | Qt::ShiftModifier),
         "log=Select brick 0 on layer 1 L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3 L1=0,0,1,3* layer=1"},
        {"right click", ClickAt(EmptyGround, Qt::NoModifier, Qt::RightButton), "log="},
        {"middle click", ClickAt(EmptyGround, Qt::NoModifier, Qt::MiddleButton), "log="},
        {"double click on empty ground", DoubleClickAt(EmptyGround),
         "log= L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3;-57,344,0,3;-57,344,0,3*"},
        {"a drag from a brick, 45 right", DragFrom(OverA, OverA + QPoint(45, 0)), "log= off=40,0"},
        {"a drag over empty ground, 21 up", DragFrom(EmptyGround, EmptyGround + QPoint(0, -21)), "log= off=0,-20"},
        {"a short drag is a click", DragFrom(EmptyGround, EmptyGround + QPoint(19, 0)),
         "log= L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3;-43,330,0,3*"},
        {"a drag on the left handle", DragFrom(LeftHandle, LeftHandle + QPoint(20, -10)), "log= sample=7"},
        {"Shift+drag across bricks", DragFrom({560, 260}, {660, 380}, Qt::ShiftModifier), "log= off=100,120"},
        {"Ctrl+drag across bricks", DragFrom({560, 260}, {660, 380}, Qt::ControlModifier),
         "log=Select no brick L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3"},
        {"wheel", WheelAt(OverA, 120, Qt::NoModifier), "log="},
        {"Ctrl+wheel", WheelAt(OverA, 120, Qt::ControlModifier), "log= off=-2,0 zoom=1.5"},
    };
    // Every character the view acts on, and some it does not, but 'b', which
    // opens the brick chooser.
    const std::pair<char, const char *> characters[] = {
        {'0', "log=Char 0"},
        {'1', "log=Char 1 style=1"},
        {'2', "log=Char 2 style=2"},
        {'3', "log=Char 3 style=3"},
        {'4', "log=Char 4 style=4"},
        {'5', "log=Char 5 style=5"},
        {'6', "log=Char 6 style=6"},
        {'7', "log=Char 7 style=7"},
        {'8', "log=Char 8 style=8"},
        {'9', "log=Char 9 style=9"},
        {'+', "log=Char +/Layer 0/Brick index 3/X 100/Y 100 L0=0,0,0,3;40,0,9,3;0,60,2,5;100,100,0,3*"},
        {'-', "log=Char -/Layer 0/Brick index 1/X 40/Y 0 L0=0,0,0,3;40,0,9,3*;0,60,2,5;100,100,0,3"},
        {'a', "log=Char a L0=0,0,0,3;40,0,9,3;0,60,2,18*;100,100,0,3"},
        {'s', "log=Char s L0=0,0,0,3;40,0,9,3;0,60,2,22*;100,100,0,3"},
        {'w', "log=Char w L0=0,0,0,3;40,0,9,3;0,60,2,0*;100,100,0,3"},
        {'z', "log=Char z L0=0,0,0,3;40,0,9,3;0,60,2,9*;100,100,0,3"},
        {'c', "log=Char c/Spin forward sample=22"},
        {'d', "log=Char d/Spin anti-clockwise sample=15"},
        {'f', "log=Char f/Spin clockwise sample=7"},
        {'r', "log=Char r/Spin back sample=16"},
        {'i', "log=Char i/Insert brick on back L0=0,0,0,3;40,0,9,3;0,49,0,3*;0,60,2,5;100,100,0,3"},
        {'j', "log=Char j/Insert brick on left L0=0,0,0,3;40,0,9,3;-21,60,0,3*;0,60,2,5;100,100,0,3"},
        {'k', "log=Char k/Insert brick on right L0=0,0,0,3;40,0,9,3;0,60,2,5;21,60,0,3*;100,100,0,3"},
        {'m', "log=Char m/Insert brick on front L0=0,0,0,3;40,0,9,3;0,60,2,5;0,71,0,3*;100,100,0,3"},
        {'l', "log=Char l"},
        {'o', "log=Char o layer=1"},
        {'q', "log=Char q/Sync style style=2 sample=5"},
        {'x', "log=Char x"},
        {'y', "log=Char y"},
        {'Z', "log=Char Z"},
        {'?', "log=Char ?"},
    };
    // Each name is stored in the list first, and the case keeps a pointer to its characters. A
    // list never moves its elements as it grows; in a vector, growth would move the short strings
    // and leave earlier pointers dangling.
    for (const auto &[c, expected] : characters)
        cases.push_back({CharNames.emplace_back(std::string("character ") + c).c_str(), Char(c), expected});
    return cases;
}

TEST_F(InputsWithoutAGroupTest, EachDoesWhatItDidBeforeGroups) {
    for (const InputCase &c : Cases()) {
        // Reset runs before each input, so the order of the cases does not matter and a failing
        // one does not disturb the next.
        Reset();
        c.Do(*this);
        // Checked separately because Outcome says nothing about groups. Both checks let the loop
        // go on, so one run reports every input that differs, by name.
        EXPECT_TRUE(View().Group().IsEmpty()) << c.Name;
        EXPECT_EQ(Outcome(), QString::fromUtf8(c.Expected)) << c.Name;
    }
}

} // namespace
