#pragma once
// Prompts for the command line: every message goes to a stream (standard error),
// questions get their affirmative answer, save those whose default is No.

#include "platform/Prompts.h"

#include <QStringList>
#include <cstdio>

class StreamPrompts final : public Prompts {
public:
    explicit StreamPrompts(std::FILE* stream = stderr);
    PromptAnswer Show(const QString& text, PromptButtons buttons = PromptButtons::Ok,
                      PromptIcon icon = PromptIcon::None,
                      PromptDefault defaultButton = PromptDefault::Usual) override;

private:
    std::FILE* Stream;
};

// Prompts that record what was said and answer from a script; for tests and
// for callers that must not block.
class RecordingPrompts final : public Prompts {
public:
    PromptAnswer Show(const QString& text, PromptButtons buttons = PromptButtons::Ok,
                      PromptIcon icon = PromptIcon::None,
                      PromptDefault defaultButton = PromptDefault::Usual) override;

    struct Shown {
        QString Text;
        PromptButtons Buttons;
        PromptIcon Icon;
        PromptDefault Default = PromptDefault::Usual;
    };
    QList<Shown> Messages;
    // Answers handed out in order; when empty, the first button (OK, Yes,
    // Recover or Keep Aside) is pressed, and the save question is answered Discard.
    QList<PromptAnswer> Answers;

    QStringList Texts() const;
};
