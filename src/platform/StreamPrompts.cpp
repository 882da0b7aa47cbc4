#include "platform/StreamPrompts.h"

StreamPrompts::StreamPrompts(std::FILE* stream) : Stream(stream) {}

PromptAnswer StreamPrompts::Show(const QString& text, PromptButtons buttons, PromptIcon)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), Stream);
    std::fputc('\n', Stream);
    std::fflush(Stream);
    return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

PromptAnswer RecordingPrompts::Show(const QString& text, PromptButtons buttons, PromptIcon icon)
{
    Messages.append({text, buttons, icon});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

QStringList RecordingPrompts::Texts() const
{
    QStringList texts;
    for (const Shown& shown : Messages)
        texts.append(shown.Text);
    return texts;
}
