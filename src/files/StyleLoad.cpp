// What a style load does to the view once the file is open.

#include "files/StyleLoad.h"

#include "files/StyleFile.h"

std::optional<int> LoadStylesInto(QIODevice& in, DrawingState& view, SharedSettings& settings)
{
    const std::optional<int> count = ReadStyles(in, view.TheBrickTypes);
    if (!count)
        return count;
    if (*count > 0) {
        view.SetSampleFaces(FacePair{0, 5});
        const BrickStyle& first = *view.TheBrickTypes.First();
        view.SampleHeight = float(first.Height);
        view.SampleLength = float(first.Length);
        view.SampleWidth = float(first.Width);
    }
    settings.SetCurrentStyle(ValidStyleId(view.TheBrickTypes, settings.CurrentStyle()));
    return count;
}
