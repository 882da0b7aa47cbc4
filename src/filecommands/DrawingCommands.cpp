#include "filecommands/DrawingCommands.h"

#include "filecommands/ChangesOnDisk.h"
#include "filecommands/FileErrorReport.h"
#include "filecommands/LargeFileProgress.h"
#include "filecommands/OpenMessages.h"
#include "files/AbsolutePath.h"
#include "files/DrawingFile.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/Prompts.h"


namespace {

const QString OpenFailed = QStringLiteral("File Open:\nError: failed to open the file");
const QString SeekFailed = QStringLiteral("File seek error.\nCant seek to the start of the file.");
const QString WriteFailed = QStringLiteral("File Save As:\nError: failed to write layer information.");
const QString SaveWriteFailed = QStringLiteral("File Save:\nError: failed to write layer information.");
const QString SavedOk = QStringLiteral("File Saved OK");

// Clears the flags that a command set, however it ends.
struct CommandLocks {
    FileCommandContext& Ctx;
    bool Suspend;
    CommandLocks(FileCommandContext& ctx, bool suspend) : Ctx(ctx), Suspend(suspend)
    {
        Ctx.Settings.SetInputLock(true);
        if (Suspend)
            Ctx.View.SuspendPaint = true;
    }
    ~CommandLocks()
    {
        Ctx.Settings.SetInputLock(false);
        if (Suspend)
            Ctx.View.SuspendPaint = false;
    }
};

void Post(FileCommandContext& ctx)
{
    if (ctx.RequestRedraw)
        ctx.RequestRedraw();
}

void Saved(FileCommandContext& ctx)
{
    // Known before any box can let the watch report our own save.
    RememberFile(ctx, ctx.View.DrawingPath(), FileStamp::Of(ctx.View.DrawingPath()));
    ctx.View.Document.MarkSaved();
    if (ctx.SetTitle)
        ctx.SetTitle(TitleFromPath(ctx.View.DrawingPath()));
    if (ctx.AddRecentFile)
        ctx.AddRecentFile(ctx.View.DrawingPath());
    ctx.UserPrompts.Show(SavedOk);
    Post(ctx);
}

// The bytes went into a pipe or a device, which never becomes the drawing's
// file: the drawing keeps its unsaved changes and its title.
void WrittenInto(FileCommandContext& ctx)
{
    ctx.UserPrompts.Show(SavedOk);
    Post(ctx);
}

} // namespace

QString TitleFromPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? path : path.mid(slash + 1);
    return name.isEmpty() ? path : name;
}

bool AskToSaveChanges(FileCommandContext& ctx)
{
    CPlintharDoc& document = ctx.View.Document;
    if (!document.IsModified())
        return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(document.Title());
    switch (ctx.UserPrompts.Show(question, PromptButtons::SaveDiscardCancel, PromptIcon::Warning)) {
    case PromptAnswer::Discard: return true;
    case PromptAnswer::Save:
        SaveDrawing(ctx);
        // A save that failed or was cancelled leaves the changes unsaved.
        return !document.IsModified();
    default: return false;
    }
}

bool CloseDrawing(FileCommandContext& ctx)
{
    if (ctx.UserPrompts.Show(QStringLiteral("Close the current drawing ?"), PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        ctx.View.SuspendPaint = false;
        return true;
    }
    ctx.View.EmptyDrawing(ctx.Settings);
    if (ctx.DrawViewBackground)
        ctx.DrawViewBackground();
    return false;
}

bool ReadDrawingFromPath(FileCommandContext& ctx, const QString& given)
{
    // Kept absolute from here on: a drawing recovered after a crash, or opened
    // from the recent list, is saved to this file wherever the editor started.
    const QString path = AbsoluteFilePath(given);
    ctx.View.SetDrawingPath(path);
    // Taken before the read: a change made while it reads is still a change.
    const FileStamp opened = FileStamp::Of(path);
    const QString name = TitleFromPath(path);
    Layer layers;
    DrawingFileRead read;
    {
        LargeFileProgress progress(ctx.ReadProgress, QStringLiteral("Reading %1").arg(name));
        read = ReadDrawingFile(path, layers, FileKinds::RegularOnly, progress.Step());
    }
    switch (read.Result) {
    case OpenResult::CannotOpen:
        // Kept, a pipe's or a device's path would take the next Save.
        if (IsSpecialFile(path))
            ctx.View.SetDrawingPath(QString());
        ReportFileError(ctx, CannotText("open", path, read.Reason));
        ctx.UserPrompts.Show(OpenFailed);
        return false;
    case OpenResult::CannotSeek:
        ReportFileError(ctx, CannotText("read", path, read.Reason));
        ctx.UserPrompts.Show(SeekFailed);
        return false;
    case OpenResult::TooLarge:
        ctx.View.SetDrawingPath(QString());
        ReportFileError(ctx, TooLargeMessage(path));
        ctx.UserPrompts.Show(TooLargeMessage(name), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    case OpenResult::Cancelled:
        // The drawing stays the empty one, with no file to save over.
        ctx.View.SetDrawingPath(QString());
        return false;
    case OpenResult::Read: break;
    }
    // A photo or a letter is not taken for a drawing: Save would write over it.
    if (!read.Report.HoldsDrawing()) {
        ctx.View.SetDrawingPath(QString());
        ctx.UserPrompts.Show(NotADrawingMessage(name), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    ctx.View.Document.ResetDrawing(std::move(layers));
    RememberFile(ctx, path, opened);
    if (ctx.SetTitle)
        ctx.SetTitle(TitleFromPath(path));
    if (ctx.AddRecentFile)
        ctx.AddRecentFile(path);
    // Said once, before any Save can throw the rest away unannounced.
    if (read.Report.DroppedAny())
        ctx.UserPrompts.Show(DroppedContentMessage(name, read.Report), PromptButtons::Ok, PromptIcon::Warning);
    return true;
}

void OpenDrawing(FileCommandContext& ctx)
{
    if (!AskToSaveChanges(ctx))
        return;
    CommandLocks locks(ctx, false);
    ctx.View.SuspendPaint = true;
    if (CloseDrawing(ctx)) {
        ctx.UserPrompts.Show(QStringLiteral("File open aborted\nbecause you choose\nnot to close your current drawing."));
        ctx.View.SuspendPaint = false;
        return;
    }
    if (ctx.SetTitle)
        ctx.SetTitle(QStringLiteral("Not a file"));
    ctx.Settings.SetDisplayOffsetX(0);
    ctx.Settings.SetDisplayOffsetY(0);
    const QString previous = ctx.View.DrawingPath();
    ctx.View.SetDrawingPath(QString());
    const QString path = ctx.Chooser.Choose(FileChooserMode::Open, previous);
    // A file another window shows is not read twice: two windows would
    // each save over the other's bricks.
    if (!path.isEmpty() && !(ctx.ShowOtherWindowOf && ctx.ShowOtherWindowOf(path)))
        ReadDrawingFromPath(ctx, path);
    // SuspendPaint stays set until the posted redraw clears it.
    Post(ctx);
}

void CloseCommand(FileCommandContext& ctx)
{
    if (!AskToSaveChanges(ctx))
        return;
    CommandLocks locks(ctx, false);
    if (CloseDrawing(ctx)) {
        Post(ctx);
        return;
    }
    if (ctx.SetTitle)
        ctx.SetTitle(QStringLiteral("Not a file"));
    ctx.View.SetDrawingPath(QString());
    Post(ctx);
}

void SaveDrawing(FileCommandContext& ctx)
{
    if (ctx.View.DrawingPath().isEmpty()) {
        SaveDrawingAs(ctx);
        return;
    }
    CommandLocks locks(ctx, true);
    if (!MayOverwriteFile(ctx))
        return;
    const QString path = ctx.View.DrawingPath();
    QString reason;
    const SaveResult result = SaveDrawingFile(path, ctx.View.Layers(), PipeWait::Never, &reason);
    if (IsSpecialFile(path))
        ctx.View.SetDrawingPath(QString());
    switch (result) {
    case SaveResult::CannotCreate:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(QStringLiteral("File Save:\nError: failed to open file"));
        return;
    case SaveResult::WriteFailed:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(SaveWriteFailed);
        return;
    case SaveResult::NotAFile:
        ctx.UserPrompts.Show(QStringLiteral("File Save:\nError: ") + NotAFileText(path));
        return;
    case SaveResult::WrittenInto:
        WrittenInto(ctx);
        return;
    case SaveResult::Saved:
        Saved(ctx);
        return;
    }
}

void SaveDrawingAs(FileCommandContext& ctx)
{
    CommandLocks locks(ctx, true);
    const QString chosen = ctx.Chooser.Choose(FileChooserMode::Save, ctx.View.DrawingPath());
    if (chosen.isEmpty()) {
        Post(ctx);
        return;
    }
    const QString path = AbsoluteFilePath(chosen);
    const QString previous = ctx.View.DrawingPath();
    ctx.View.SetDrawingPath(path);
    ctx.UserPrompts.Show(chosen);
    QString reason;
    const SaveResult result = SaveDrawingFile(path, ctx.View.Layers(), PipeWait::Never, &reason);
    // A pipe, a device or a folder is never the drawing's file.
    if (IsSpecialFile(path))
        ctx.View.SetDrawingPath(previous);
    switch (result) {
    case SaveResult::CannotCreate:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(QStringLiteral("File Save As:\nError: failed to create/open file"));
        Post(ctx);
        return;
    case SaveResult::WriteFailed:
        ReportFileError(ctx, CannotText("write", path, reason));
        ctx.UserPrompts.Show(WriteFailed);
        Post(ctx);
        return;
    case SaveResult::NotAFile:
        ctx.UserPrompts.Show(QStringLiteral("File Save As:\nError: ") + NotAFileText(path));
        Post(ctx);
        return;
    case SaveResult::WrittenInto:
        WrittenInto(ctx);
        return;
    case SaveResult::Saved:
        Saved(ctx);
        return;
    }
}
