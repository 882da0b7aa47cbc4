#pragma once
// The one way commands and painters talk to the user: modal message boxes.
// Widgets show them with QMessageBox; tests and the command line answer them
// from a script or a stream.

#include <QString>

// KeepAsideDiscard: a file that cannot be used, kept for a person to look at or thrown away.
enum class PromptButtons { Ok, YesNo, OkCancel, SaveDiscardCancel, RecoverDiscard, KeepAsideDiscard };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Save, Discard, Recover, KeepAside };
// The button Return presses. `Usual`: the box's first (OK, Yes, Save, Recover).
// `No`: the one that changes nothing (No, Cancel), for a question whose
// hasty yes would replace a file.
enum class PromptDefault { Usual, No };

class Prompts {
public:
    virtual ~Prompts();
    // Shows `text` modally and returns the button the user pressed.
    virtual PromptAnswer Show(const QString& text, PromptButtons buttons = PromptButtons::Ok,
                              PromptIcon icon = PromptIcon::None,
                              PromptDefault defaultButton = PromptDefault::Usual) = 0;
};
