#include "model/DrawingState.h"

#include "model/BuiltInStyles.h"
#include "model/SharedSettings.h"

DrawingState::DrawingState(SharedSettings& settings)
{
    SampleHeight = 65.0f;
    SampleLength = 215.0f;
    SampleWidth = 100.0f;
    SampleFaceY = 0;
    SampleFaceUp = 5;
    Layers.ResetToLayer0();
    CurrentLayer = 0;
    TheBrickTypes = BuiltInStyles();
    settings.ResetForNewView();
    ClearBackground = true;
}

DrawingState::~DrawingState()
{
    // Styles first, then the layers from slot 0; the log goes with the members.
    TheBrickTypes.Clear();
    Layers.Clear();
}

void DrawingState::SetSampleFaces(FacePair pair)
{
    SampleFaceY = pair.a;
    SampleFaceUp = pair.b;
}

void DrawingState::EmptyDrawing(SharedSettings& settings)
{
    Layers.ResetToLayer0();
    settings.ActiveLayer = 0;
    CurrentLayer = 0;
}
