#pragma once
// The shared settings as opening a drawing window leaves them: the call the
// main window makes for each new window, made once for a test's own window.

#include "model/SharedSettings.h"

struct NewWindowSettings : SharedSettings {
    NewWindowSettings() { ResetForNewView(); }
};
