/*
 * Binds the painters' references and works out Active from the view's layers, the stored active
 * layer and the view mode.
 */
#include "render/PaintContext.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

PaintContext::PaintContext(QPainter& surface, QPainter& window, QSize clientSize, const DrawingState& view,
                           const SharedSettings& settings)
    : Surface(surface), Window(window), ClientSize(clientSize), View(view), Settings(settings),
      Active(ActiveLayerOfScene(view.Layers(), settings.ActiveLayer(), view.ViewMode))
{
}
