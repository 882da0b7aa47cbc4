/*
 * Loads a brick-style catalogue from a file into the view and saves it back, with StyleFilePath as
 * the state the three commands share. Both save commands settle that path first and then go
 * through WriteCatalogue, which reads it from the view instead of taking it as an argument. A
 * failure to open, read or write is logged through ReportFileError before its box appears, and a
 * successful load or save ends with a redraw request.
 */
#include "filecommands/StyleCommands.h"

#include "filecommands/FileErrorReport.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "files/StyleLoad.h"
#include "model/DrawingState.h"
#include "platform/FileChooser.h"
#include "platform/Prompts.h"

#include <QFile>
#include <QFileInfo>

namespace {

// `previous` is the path to go back to where the chosen one names a pipe, a
// device or a folder: such a path is never the catalogue's file.
void WriteCatalogue(FileCommandContext& ctx, const QString& previous)
{
    // A copy, because the field may be set back below while the messages still need the path that
    // was tried.
    const QString path = ctx.View.StyleFilePath;
    QString reason;
    const SaveResult result = SaveStyleFile(path, ctx.View.TheBrickTypes, PipeWait::Never, &reason);
    // Comes before the switch so that it holds for every result. SaveStyles passes an empty string
    // here, so after a pipe its next call opens the chooser again.
    if (IsSpecialFile(path))
        ctx.View.StyleFilePath = previous;
    switch (result) {
    case SaveResult::NotAFile:
        ctx.UserPrompts.Show(QStringLiteral("File Save As:\nError: ") + NotAFileText(path));
        return;
    case SaveResult::CannotCreate:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(QStringLiteral("File Save As:\nError: failed to create/open file"));
        return;
    case SaveResult::WriteFailed:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(QStringLiteral("File Save As:\nError: failed to write layer information."));
        return;
    case SaveResult::Saved:
    case SaveResult::WrittenInto:
        ctx.UserPrompts.Show(QStringLiteral("File Saved OK"));
        if (ctx.RequestRedraw)
            ctx.RequestRedraw();
        return;
    }
}

} // namespace

void LoadStyles(FileCommandContext& ctx)
{
    const QString path = ctx.Chooser.Choose(FileChooserMode::Open, ctx.View.StyleFilePath);
    if (path.isEmpty())
        return;
    const QString previous = ctx.View.StyleFilePath;
    ctx.View.StyleFilePath = path;
    QFile file(path);
    // Only regular files are read: opening a pipe waits for a writer, and a device may never end.
    const bool regular = QFileInfo(path).isFile();
    if (!regular || !file.open(QIODevice::ReadOnly)) {
        if (IsSpecialFile(path))
            ctx.View.StyleFilePath = previous;
        // For a path that is not a regular file, open() was never tried and errorString() has
        // nothing to tell, so the reason comes from the path itself.
        ReportFileError(ctx, CannotText("open", path, regular ? file.errorString() : NotRegularFileReason(path)));
        ctx.UserPrompts.Show(QStringLiteral("File Open:\nError: failed to open the file"));
        return;
    }
    if (!file.seek(0)) {
        ReportFileError(ctx, CannotText("read", path, file.errorString()));
        ctx.UserPrompts.Show(QStringLiteral("File seek error.\nCant seek to the start of the file."));
        return;
    }
    const std::optional<int> count = LoadStylesInto(file, ctx.View, ctx.Settings);
    // No value means too large; a count of 0 is still a load and is announced as such.
    if (!count) {
        ReportFileError(ctx, QStringLiteral("%1 is too large to be a brick-style file").arg(path));
        ctx.UserPrompts.Show(QStringLiteral("%1 is too large to be a brick-style file").arg(TitleFromPath(path)),
                             PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    ctx.UserPrompts.Show(QStringLiteral("%1  brick styles loaded.").arg(*count));
    if (ctx.RequestRedraw)
        ctx.RequestRedraw();
}

void SaveStyles(FileCommandContext& ctx)
{
    if (ctx.View.StyleFilePath.isEmpty()) {
        const QString path = ctx.Chooser.Choose(FileChooserMode::Save, QString());
        if (path.isEmpty())
            return;
        ctx.View.StyleFilePath = path;
    }
    WriteCatalogue(ctx, QString());
}

void SaveStylesAs(FileCommandContext& ctx)
{
    // The old path is replaced only after a choice, so cancelling keeps it.
    const QString path = ctx.Chooser.Choose(FileChooserMode::Save, ctx.View.StyleFilePath);
    if (path.isEmpty())
        return;
    const QString previous = ctx.View.StyleFilePath;
    ctx.View.StyleFilePath = path;
    WriteCatalogue(ctx, previous);
}
