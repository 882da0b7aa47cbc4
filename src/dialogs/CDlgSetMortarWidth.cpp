// The mortar-width dialog: the shared width frame with OK storing MortarWidth.

#include "dialogs/CDlgSetMortarWidth.h"

#include "model/SharedSettings.h"

CDlgSetMortarWidth::CDlgSetMortarWidth(SharedSettings& settings, QWidget* parent)
    : WidthDialog(Layout{QStringLiteral("Plinthar SetMortarWidth"),
                         QStringLiteral("Choose a mortar width in millimetres"), QRect(30, 21, 179, 22),
                         111, QRect(37, 90, 50, 14), QRect(116, 90, 50, 14)},
                  parent),
      Settings(settings)
{
}

void CDlgSetMortarWidth::Store()
{
    // 0 is a usable width: inserted bricks then touch.
    Settings.SetMortarWidth(EditValue());
}
