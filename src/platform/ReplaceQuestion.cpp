/*
 * Lets an output go ahead at once unless its path is an existing regular file, where only Yes
 * permits it.
 */
#include "platform/ReplaceQuestion.h"

#include <QFileInfo>

bool MayReplace(Prompts& prompts, const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return true;
    return prompts.Show(QStringLiteral("%1 already exists. Replace it?").arg(file.fileName()),
                        PromptButtons::YesNo, PromptIcon::Warning, PromptDefault::No) == PromptAnswer::Yes;
}
