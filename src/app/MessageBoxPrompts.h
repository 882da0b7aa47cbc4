#pragma once
// Prompts shown as modal QMessageBoxes with the given buttons and icon.

#include "platform/Prompts.h"

class QWidget;

class MessageBoxPrompts final : public Prompts {
public:
    // `parent` may be null; boxes then centre on the active window.
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : Parent(parent) {}
    void SetParent(QWidget* parent) { Parent = parent; }

    PromptAnswer Show(const QString& text, PromptButtons buttons = PromptButtons::Ok,
                      PromptIcon icon = PromptIcon::None,
                      PromptDefault defaultButton = PromptDefault::Usual) override;

private:
    QWidget* Parent;
};
