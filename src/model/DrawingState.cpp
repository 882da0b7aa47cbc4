/*
 * Fills in a new window's drawing data and handles changes to its sample faces and view mode,
 * sending PictureChanged only when a value really differs.
 */
#include "model/DrawingState.h"

#include "model/BuiltInStyles.h"
#include "model/SharedSettings.h"

DrawingState::DrawingState()
{
    SampleHeight = 65.0f;
    SampleLength = 215.0f;
    SampleWidth = 100.0f;
    SampleFaceY = 0;
    SampleFaceUp = 5;
    TheBrickTypes = BuiltInStyles();
    ClearBackground = true;
}

DrawingState::~DrawingState()
{
    // Styles first; the layers and the log go with the members.
    TheBrickTypes.Clear();
}

void DrawingState::SetSampleFaces(FacePair pair)
{
    if (pair.a == SampleFaceY && pair.b == SampleFaceUp)
        return;
    SampleFaceY = pair.a;
    SampleFaceUp = pair.b;
    emit PictureChanged();
}

void DrawingState::SetViewMode(std::int32_t mode)
{
    if (mode == ViewMode)
        return;
    ViewMode = mode;
    emit PictureChanged();
}

void DrawingState::EmptyDrawing(SharedSettings& settings)
{
    // The document is emptied first, so slot 0 holds a layer before Changed announces ActiveLayer
    // 0.
    Document.EmptyDrawing();
    settings.SetActiveLayer(0);
}
