#pragma once
// The modeless dialog that sets MortarWidth, the gap left between a brick and
// the brick inserted beside it.

#include "dialogs/WidthDialog.h"

class SharedSettings;

class CDlgSetMortarWidth : public WidthDialog {
    Q_OBJECT
public:
    CDlgSetMortarWidth(SharedSettings& settings, QWidget* parent = nullptr);

protected:
    void Store() override;

private:
    SharedSettings& Settings;
};
