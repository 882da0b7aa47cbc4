// Moving many bricks at once, as a dragged group does, repaints only round
// them, in bands, and the picture is still exactly a full paint's.

#include "edit/GroupEdits.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

// The width is also the measure of a local repaint: the heap test wants the painted region under
// half of it, 450 pixels.
constexpr QSize WindowSize(900, 640);

// Three layers: a dense heap of 2,400 bricks just in front of the origin,
// and 300 more scattered over the whole window.
Layer HeapDrawing()
{
    // The fixed seed gives the same bricks on every run, so a failing picture can be had again.
    QRandomGenerator random(20270104);
    Layer layers;
    layers.ResetToLayer0();
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 0 is there already after ResetToLayer0, so only slots 1 and 2 are inserted.
        if (slot > 0)
            layers.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 30));
        DrawingLayer& layer = *layers.Slot(slot);
        // The heap goes in first: indices 0 to 799 are the heap and 800 to 899 the scattered
        // bricks, an order Members relies on.
        for (int i = 0; i < 800; ++i)
            layer.Bricks.push_back({.X = random.bounded(0, 160), .Y = random.bounded(0, 160),
                                    .StyleId = random.bounded(0, 6), .Rotation = random.bounded(0, 24)});
        for (int i = 0; i < 100; ++i)
            layer.Bricks.push_back({.X = random.bounded(-300, 1400), .Y = random.bounded(-300, 900),
                                    .StyleId = random.bounded(0, 6), .Rotation = random.bounded(0, 24)});
    }
    return layers;
}

// With the layer images, and without them.
struct GroupMoveRepaintTest : ::testing::TestWithParam<bool> {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    // Declared last, so it is destroyed before the settings, prompts and chooser it was built
    // with.
    std::unique_ptr<CPlintharView> View;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        // A threshold of 0 is the "Kept" run; the largest std::size_t, which no count of bricks
        // reaches, is the "None" run.
        View->Repainter().SetLayerCacheThreshold(GetParam() ? 0 : std::size_t(-1));
        View->resize(WindowSize);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        View->State().Document.ResetDrawing(HeapDrawing());
        // Paints the new drawing now, so that the next paint has only the move to show.
        View->PaintNow();
    }

    QImage FreshPaint()
    {
        // Size and format are taken from the view's picture because images that differ in either
        // never compare equal. The pixels start uninitialised, so PaintScene has to cover them
        // all.
        QImage fresh(View->Picture().size(), View->Picture().format());
        fresh.setDevicePixelRatio(View->Picture().devicePixelRatio());
        QPainter painter(&fresh);
        PaintContext ctx{painter, painter, View->size(), View->State(), Settings};
        PaintScene(ctx);
        return fresh;
    }

    // The group of the first `heap` bricks of every layer, and the rest if `all`.
    BrickGroup Members(bool all)
    {
        std::vector<GroupMember> members;
        for (int slot = 0; slot < 3; ++slot)
            for (std::size_t i = 0; i < (all ? 900u : 800u); ++i)
                members.push_back({slot, i});
        return BrickGroup(members);
    }

    void MoveAndPaint(const BrickGroup& group, int dx, int dy)
    {
        MoveGroupBy(View->State(), group, dx, dy);
        View->PaintNow();
    }
};

TEST_P(GroupMoveRepaintTest, ManyBricksMovedTogetherPaintOnlyRoundThem)
{
    const BrickGroup heap = Members(false);
    for (const QPoint by : {QPoint(12, 0), QPoint(0, -30), QPoint(-7, 19)}) {
        SCOPED_TRACE(by.x() * 1000 + by.y());
        // The shifts add up, since the same group moves each time: after the third it lies at (5,
        // -11) from its start.
        MoveAndPaint(heap, by.x(), by.y());
        EXPECT_TRUE(View->LastPaintWasPartial());
        EXPECT_LT(View->Repainter().LastPaintedRegion().boundingRect().width(), WindowSize.width() / 2);
        // Stops at the first mismatch, as each later partial paint builds on this picture.
        ASSERT_EQ(View->Picture(), FreshPaint());
    }
    View->RunCommand(CommandId::EditUndo);
    View->PaintNow();
    EXPECT_TRUE(View->LastPaintWasPartial());
    EXPECT_EQ(View->Picture(), FreshPaint());
}

TEST_P(GroupMoveRepaintTest, ManyBricksMovedAllOverTheWindowPaintItAll)
{
    // The scattered bricks span X -300 to 1399 and Y -300 to 899, so the places to repaint lie all
    // over the window.
    MoveAndPaint(Members(true), 5, 5);
    EXPECT_FALSE(View->LastPaintWasPartial());
    EXPECT_EQ(View->Picture(), FreshPaint());
}

INSTANTIATE_TEST_SUITE_P(LayerImages, GroupMoveRepaintTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "None"; });

} // namespace
