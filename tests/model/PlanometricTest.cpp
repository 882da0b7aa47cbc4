// The layer origins the painters and the mouse share, at the ends of 32 bits.

#include "model/Layer.h"
#include "model/Planometric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Compares layer origins, worked out from a layer table, a display offset and a slot number, with
// expected sums, first for small levels and then for values at the ends of 32 bits. Each test
// builds its own table from layer 0 upward, because a layer can only be added next to those
// already there.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

TEST(Planometric, LayerOriginMovesByTheOffsetsAndRisesByTheLevelsAboveLayer0)
{
    Layer layers;
    layers.ResetToLayer0();
    layers.Slot(0)->Level = 1000; // layer 0's level never counts
    ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer(QStringLiteral("one"), 20)));
    ASSERT_TRUE(layers.InsertLayer(2, DrawingLayer(QStringLiteral("two"), -5)));
    EXPECT_EQ(LayerOrigin(layers, 0, 0, 0), (ScenePoint{600, 300}));
    EXPECT_EQ(LayerOrigin(layers, 40, -60, 0), (ScenePoint{640, 240}));
    // 300 - 60 - (20 - 5) = 225: a positive level lowers y, and the negative one gives 5 back.
    EXPECT_EQ(LayerOrigin(layers, 40, -60, 2), (ScenePoint{640, 225}));
    // Empty slots and slots past the table add nothing.
    EXPECT_EQ(LayerOrigin(layers, 0, 0, 7), (ScenePoint{600, 285}));
    EXPECT_EQ(LayerOrigin(layers, 0, 0, 500), (ScenePoint{600, 285}));
}

TEST(Planometric, LayerOriginHoldsTheExtremesIn64Bits)
{
    Layer layers;
    layers.ResetToLayer0();
    for (int slot = 1; slot < Layer::SlotCount; ++slot)
        ASSERT_TRUE(layers.InsertLayer(slot, DrawingLayer(QStringLiteral("high"), Max32)));
    layers.OriginX = Max32;
    layers.OriginY = Min32;
    const ScenePoint origin = LayerOrigin(layers, Max32, Min32, Layer::SlotCount - 1);
    EXPECT_EQ(origin.x, 2 * std::int64_t(Max32));
    // Origin and offset make twice Min32, and each of the 49 layers above layer 0 takes off
    // another Max32; neither this sum nor the one for x fits in 32 bits.
    EXPECT_EQ(origin.y, 2 * std::int64_t(Min32) - 49 * std::int64_t(Max32));
}

} // namespace
