#pragma once
// The modeless dialog that sets GridWidth, the spacing of the placement grid
// and of snapping: presets, Apply (store and paint at once) and OK.

#include "dialogs/WidthDialog.h"

class SharedSettings;

class CDlgSetGridWidth : public WidthDialog {
    Q_OBJECT
public:
    CDlgSetGridWidth(SharedSettings& settings, QWidget* parent = nullptr);

    // Called by Apply after storing; the opener binds it to the view's paint-now command.
    void SetPostPaintNow(std::function<void()> postPaintNow) { PostPaintNow = std::move(postPaintNow); }

    // The preset buttons' values, in the order of their buttons.
    static const std::int32_t Presets[6];

    void Apply();

protected:
    void Store() override;

private:
    SharedSettings& Settings;
    std::function<void()> PostPaintNow;
};
