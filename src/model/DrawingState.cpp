/*
 * Sets up and empties the data behind one drawing window. Construction also resets the shared
 * settings, so it reaches beyond its own window, while emptying replaces the drawing and leaves
 * the sample brick and styles alone.
 */
#include "model/DrawingState.h"

#include "model/BuiltInStyles.h"
#include "model/SharedSettings.h"

DrawingState::DrawingState(SharedSettings& settings)
{
    SampleHeight = 65.0f;
    SampleLength = 215.0f;
    SampleWidth = 100.0f;
    // Faces (0, 5) pack to code 4 * 0 + 3 = 3.
    SampleFaceY = 0;
    SampleFaceUp = 5;
    TheBrickTypes = BuiltInStyles();
    settings.ResetForNewView();
    ClearBackground = true;
}

DrawingState::~DrawingState()
{
    // Styles first; the layers and the log go with the members.
    TheBrickTypes.Clear();
}

void DrawingState::SetSampleFaces(FacePair pair)
{
    SampleFaceY = pair.a;
    SampleFaceUp = pair.b;
}

void DrawingState::EmptyDrawing(SharedSettings& settings)
{
    Document.EmptyDrawing();
    // Layer 0 is the one layer left, so an active layer above it would name an empty slot.
    settings.SetActiveLayer(0);
}
