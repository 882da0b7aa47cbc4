#pragma once
// The one way commands and painters talk to the user: modal message boxes.
// Widgets show them with QMessageBox; tests and the command line answer them
// from a script or a stream.

#include <QString>

// YesNoDefaultNo is Yes and No with No the default, which Return and Escape
// answer: for a question whose Yes loses a file.
enum class PromptButtons { Ok, YesNo, OkCancel, SaveDiscardCancel, RecoverDiscard, YesNoDefaultNo };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Save, Discard, Recover };

class Prompts {
public:
    virtual ~Prompts();
    // Shows `text` modally and returns the button the user pressed.
    virtual PromptAnswer Show(const QString& text, PromptButtons buttons = PromptButtons::Ok,
                              PromptIcon icon = PromptIcon::None) = 0;
};
