#pragma once
// A drawing for the tests of the commands on the group: walls laid with the
// bond generator, groups of every brick, and the drawing's saved bytes.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "edit/BrickGroup.h"
#include "edit/Bonds.h"
#include "edit/LayWork.h"
#include "files/DrawingFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QBuffer>
#include <QUndoStack>

struct GroupDrawing {
    NewWindowSettings Settings;
    DrawingState View;

    // Lays `bond` from the active layer up, `courses` high.
    void LayBond(Bond bond, int courses, WallAxis along = WallAxis::X, std::int32_t x = 0, std::int32_t y = 0)
    {
        const LaidWork wall = LayWall(View.TheBrickTypes, {.TheBond = bond, .LengthBricks = 5, .Courses = courses,
                                                           .Along = along, .X = x, .Y = y});
        LayOnLayers(View, Settings, wall, QStringLiteral("Lay Wall"));
    }
    // Every brick of the drawing, or of the slots from..to.
    BrickGroup Everything(int from = 0, int to = Layer::SlotCount - 1) const
    {
        std::vector<GroupMember> members;
        for (int slot = from; slot <= to; ++slot)
            if (const DrawingLayer* layer = View.Layers().Slot(slot))
                for (std::size_t i = 0; i < layer->Bricks.size(); ++i)
                    members.push_back({slot, i});
        return BrickGroup(std::move(members));
    }
    // The drawing as the drawing file holds it.
    QByteArray Bytes() const
    {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        WriteDrawing(out, View.Layers());
        return bytes;
    }
    std::vector<PlacedBrick>& Bricks(int slot) { return TestLayers(View).Slot(slot)->Bricks; }
    QUndoStack& Stack() { return View.Document.UndoStack(); }
};
