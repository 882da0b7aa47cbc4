#pragma once
// The nine application looks (commands 210 to 218): each a Qt style and a
// palette applied to the whole application, persisted as ApplicationLook.

#include "commands/CommandId.h"

#include <QPalette>
#include <QString>

constexpr CommandId DefaultApplicationLook = CommandId::LookVS2005;

bool IsApplicationLook(CommandId id);
bool IsApplicationLook(int id);

struct LookStyle {
    QString StyleName; // a QStyleFactory key
    QPalette Palette;
};
LookStyle StyleOfLook(CommandId look);

// Switches the whole application to `look`.
void ApplyApplicationLook(CommandId look);

// The stored look, or the default when none (or no valid one) is stored.
CommandId ReadApplicationLook();
void WriteApplicationLook(CommandId look);
