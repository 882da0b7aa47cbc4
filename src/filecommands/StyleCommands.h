#pragma once
// The BrickStyle menu of a drawing window: load a catalogue from a file (Open)
// and save the view's catalogue (Save, Save As).

#include "filecommands/FileCommandContext.h"

void LoadStyles(FileCommandContext& ctx);     // 32796
void SaveStyles(FileCommandContext& ctx);     // 32797
void SaveStylesAs(FileCommandContext& ctx);   // 32798
