#pragma once
// One course of brickwork: its bricks in paint order, its rise over the layer
// below and a short name.

#include "model/PlacedBrick.h"

#include <QString>
#include <cstdint>
#include <vector>

class DrawingLayer {
public:
    // The name field holds 19 characters; longer names keep their first 19.
    static constexpr int MaxNameLength = 19;

    DrawingLayer() = default;
    explicit DrawingLayer(const QString& name, std::int32_t level = 0);

    const QString& Name() const { return LayerName; }
    void SetName(const QString& name);

    // Bricks in list order: later bricks are painted over earlier ones.
    std::vector<PlacedBrick> Bricks;
    // Rise of this layer's base above the base of the layer below (drawing units).
    std::int32_t Level = 0;

    // The first brick whose selected flag is above 0, or null.
    const PlacedBrick* SelectedBrick() const;

private:
    QString LayerName;
};
