#include "filecommands/ChangesOnDisk.h"

#include "filecommands/DrawingCommands.h"
#include "filecommands/FileErrorReport.h"
#include "filecommands/LargeFileProgress.h"
#include "filecommands/OpenMessages.h"
#include "files/DrawingFile.h"
#include "files/FileErrors.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "model/edits/ReplaceDrawing.h"
#include "platform/Prompts.h"

#include <QScopedValueRollback>

namespace {

QString OverwriteQuestion(const QString& path)
{
    return QStringLiteral("%1 changed on disk since it was opened. Overwrite it?").arg(TitleFromPath(path));
}

// The change `now` shows, read in as one step of the history: Undo brings
// back the drawing that was there, Redo the file's again. A file that can no
// longer be read as a drawing leaves the drawing as it was.
void Reload(FileCommandContext& ctx, const QString& path, const FileStamp& now)
{
    const QString name = TitleFromPath(path);
    Layer layers;
    DrawingFileRead read;
    {
        LargeFileProgress progress(ctx.ReadProgress, QStringLiteral("Reading %1").arg(name));
        read = ReadDrawingFile(path, layers, FileKinds::RegularOnly, progress.Step());
    }
    switch (read.Result) {
    case OpenResult::Read: break;
    case OpenResult::Cancelled: return;
    case OpenResult::TooLarge:
        ReportFileError(ctx, TooLargeMessage(path));
        ctx.UserPrompts.Show(TooLargeMessage(name), PromptButtons::Ok, PromptIcon::Warning);
        return;
    case OpenResult::CannotOpen:
    case OpenResult::CannotSeek:
        ReportFileError(ctx, CannotText("read", path, read.Reason));
        ctx.UserPrompts.Show(QStringLiteral("%1 could not be read again; the drawing stays as it was.").arg(name),
                             PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    if (!read.Report.HoldsDrawing()) {
        ctx.UserPrompts.Show(NotADrawingMessage(name), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    CPlintharDoc& document = ctx.View.Document;
    document.Push(std::make_unique<ReplaceDrawing>(document, QStringLiteral("Reload"), std::move(layers)));
    // The drawing is its file again.
    document.MarkSaved();
    ctx.Disk->Follow(path, now);
    if (read.Report.DroppedAny())
        ctx.UserPrompts.Show(DroppedContentMessage(name, read.Report), PromptButtons::Ok, PromptIcon::Warning);
    if (ctx.RequestRedraw)
        ctx.RequestRedraw();
}

} // namespace

void AskAboutChangeOnDisk(FileCommandContext& ctx)
{
    if (!ctx.Disk)
        return;
    DiskWatch& disk = *ctx.Disk;
    const QString path = ctx.View.DrawingPath();
    FileStamp now;
    // A window that has moved on to another file has nothing to ask.
    if (path.isEmpty() || path != disk.Path() || !disk.HasUnaskedChange(now))
        return;
    disk.MarkAsked(now);
    // No edit may slip in while the question is open.
    struct Locked {
        SharedSettings& Settings;
        const bool Was;
        ~Locked() { Settings.SetInputLock(Was); }
    } locked{ctx.Settings, ctx.Settings.InputLock()};
    ctx.Settings.SetInputLock(true);
    if (!ctx.View.Document.IsModified()) {
        const QString question = QStringLiteral("%1 changed on disk. Reload it?").arg(TitleFromPath(path));
        if (ctx.UserPrompts.Show(question, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
            Reload(ctx, path, now);
        return;
    }
    if (ctx.UserPrompts.Show(OverwriteQuestion(path), PromptButtons::YesNo, PromptIcon::Warning, PromptDefault::No)
        != PromptAnswer::Yes)
        return;
    // Answered: the save does not ask again about the same file.
    disk.Follow(path, now);
    SaveDrawing(ctx);
}

bool MayOverwriteFile(FileCommandContext& ctx)
{
    if (!ctx.Disk)
        return true;
    DiskWatch& disk = *ctx.Disk;
    const QString& path = ctx.View.DrawingPath();
    // Only a file this window read or wrote has a state to compare with.
    if (path != disk.Path())
        return true;
    const FileStamp now = FileStamp::Of(path);
    if (!now.Exists || now == disk.Known())
        return true;
    disk.MarkAsked(now);
    // Yes replaces the other program's bytes for good: Return must not.
    return ctx.UserPrompts.Show(OverwriteQuestion(path), PromptButtons::YesNo, PromptIcon::Warning, PromptDefault::No)
           == PromptAnswer::Yes;
}

void RememberFile(FileCommandContext& ctx, const QString& path, const FileStamp& known)
{
    if (ctx.Disk)
        ctx.Disk->Follow(path, known);
}
