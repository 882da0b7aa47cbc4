#pragma once
// The modal chooser of ActiveLayer: a number with an up-down control.

#include "dialogs/NumberChooser.h"

#include <functional>

class CPlintharDoc;
class SharedSettings;

class CDlgChooseLayer : public NumberChooser {
    Q_OBJECT
public:
    CDlgChooseLayer(CPlintharDoc& document, SharedSettings& settings, QWidget* parent = nullptr);

    // Called once when the dialog closes, by OK or Cancel; the view binds it
    // to its queued redraw.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    void StepUp() override;
    void StepDown() override;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CPlintharDoc& Document;
    SharedSettings& Settings;
    std::function<void()> PostRedraw;
};
