#pragma once
// What a paint would have said. Painters only read the drawing and the
// settings; their caller shows this once the picture is done.

#include "platform/Prompts.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class DrawingState;
class SharedSettings;
class QObject;

struct PaintMessage {
    QString Text;
    PromptIcon Icon = PromptIcon::None;
    PromptButtons Buttons = PromptButtons::Ok;

    friend bool operator==(const PaintMessage&, const PaintMessage&) = default;
};

struct PaintReport {
    // The message boxes the paint would have shown, in the order they arose.
    std::vector<PaintMessage> Messages;
    // Lines for the drawing window's debug log, in order.
    QStringList LogLines;

    void Say(const QString& text, PromptIcon icon = PromptIcon::None) { Messages.push_back({text, icon}); }
    void Log(const QString& line) { LogLines.append(line); }
};

// The log lines, into the drawing's debug log.
void LogPaintLines(const PaintReport& report, DrawingState& view);

// Shows the messages one after another. Given an owner, stops once it is
// gone: a box's event loop may close the window the messages belong to.
void ShowPaintMessages(const std::vector<PaintMessage>& messages, Prompts& prompts, QObject* owner = nullptr);
