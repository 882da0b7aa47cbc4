#include "platform/StreamPrompts.h"

StreamPrompts::StreamPrompts(std::FILE* stream) : Stream(stream) {}

PromptAnswer StreamPrompts::Show(const QString& text, PromptButtons buttons, PromptIcon, PromptDefault defaultButton)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), Stream);
    std::fputc('\n', Stream);
    std::fflush(Stream);
    // Nobody is there to answer: never save or discard on a guess.
    if (buttons == PromptButtons::SaveDiscardCancel)
        return PromptAnswer::Cancel;
    if (buttons == PromptButtons::RecoverDiscard)
        return PromptAnswer::Recover;
    if (buttons == PromptButtons::KeepAsideDiscard)
        return PromptAnswer::KeepAside;
    // Nor replace a file that the question guards.
    if (defaultButton == PromptDefault::No && buttons == PromptButtons::YesNo)
        return PromptAnswer::No;
    if (defaultButton == PromptDefault::No && buttons == PromptButtons::OkCancel)
        return PromptAnswer::Cancel;
    return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

PromptAnswer RecordingPrompts::Show(const QString& text, PromptButtons buttons, PromptIcon icon,
                                    PromptDefault defaultButton)
{
    Messages.append({text, buttons, icon, defaultButton});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    // Unscripted, the save question is answered Discard: a script written
    // before the question existed keeps its course and saves nothing.
    if (buttons == PromptButtons::SaveDiscardCancel)
        return PromptAnswer::Discard;
    if (buttons == PromptButtons::RecoverDiscard)
        return PromptAnswer::Recover;
    if (buttons == PromptButtons::KeepAsideDiscard)
        return PromptAnswer::KeepAside;
    return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

QStringList RecordingPrompts::Texts() const
{
    QStringList texts;
    for (const Shown& shown : Messages)
        texts.append(shown.Text);
    return texts;
}
