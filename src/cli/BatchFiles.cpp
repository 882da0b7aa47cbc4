// What the batch commands share about their files: the inputs read into a
// fresh view, and the outcome of a write.

#include "cli/BatchFiles.h"

#include "cli/BatchCommands.h"
#include "filecommands/OpenMessages.h"
#include "files/DrawingFile.h"
#include "files/FileErrors.h"
#include "files/StyleLoad.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Reads a batch command's inputs into a view and turns the outcome of a write into a message and
// an exit status. LoadInputs takes the drawing first and the style file second, and gives up at
// the first it cannot use. A drawing that lost content in reading still loads but is marked Cut; a
// command that writes the drawing out again passes that mark to SavedWhole after ReportSave, so
// the loss shows in the exit status.
const QString WriteFailed =
    QStringLiteral("File Save As:\nError: failed to write layer information.");

} // namespace

// QFileInfo gives an empty name for a path that ends in a slash, such as "plans/"; the whole path
// is then returned, so that a message still names something.
QString FileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// Both inputs are optional, and with neither the result is Whole. On Unusable the message has
// already been shown and the caller only has to return its status. The view may be half filled by
// then: a drawing stays loaded when the style file after it fails.
Inputs LoadInputs(const CommandLineOptions& options, DrawingState& view, SharedSettings& settings,
                  Prompts& prompts)
{
    bool cut = false;
    if (options.DrawingPath) {
        view.SetDrawingPath(*options.DrawingPath);
        Layer layers;
        // Read into a local layer, so a file that cannot be used leaves the view's document as it
        // was, though its path is already set.
        const DrawingFileRead read = ReadDrawingFile(view.DrawingPath(), layers, FileKinds::AnyReadable);
        switch (read.Result) {
        case OpenResult::Read:
            // Read all the same, as scripts have always had it, but not in silence.
            if (!read.Report.HoldsDrawing())
                prompts.Show(QStringLiteral("Warning: ") + NotADrawingMessage(FileName(view.DrawingPath())) +
                                 QStringLiteral(" It is read as one empty layer."),
                             PromptButtons::Ok, PromptIcon::Warning);
            break;
        case OpenResult::TooLarge:
            // Named as given: "zero" alone would not say which file.
            prompts.Show(QStringLiteral("%1 is too large to be a drawing").arg(view.DrawingPath()));
            return Inputs::Unusable;
        case OpenResult::CannotOpen:
        case OpenResult::CannotSeek:
        case OpenResult::Cancelled:
            prompts.Show(WithPathAndReason(OpenFailed, view.DrawingPath(), read.Reason));
            return Inputs::Unusable;
        }
        view.Document.ResetDrawing(std::move(layers));
        // Kept until the end, since the style file can still make the inputs Unusable.
        cut = read.Report.DroppedAny();
        if (cut)
            prompts.Show(QStringLiteral("Warning: ") + DroppedContentMessage(FileName(view.DrawingPath()), read.Report),
                         PromptButtons::Ok, PromptIcon::Warning);
    }
    if (options.StylePath) {
        view.StyleFilePath = *options.StylePath;
        QFile file(view.StyleFilePath);
        if (!file.open(QIODevice::ReadOnly)) {
            // In the same words as a drawing's folder.
            const QString reason = QFileInfo(view.StyleFilePath).isDir() ? NotRegularFileReason(view.StyleFilePath)
                                                                         : file.errorString();
            prompts.Show(WithPathAndReason(OpenFailed, view.StyleFilePath, reason));
            return Inputs::Unusable;
        }
        const std::optional<int> count = LoadStylesInto(file, view, settings);
        // Tests for a missing count, not for zero: a file without styles passes with "0  brick
        // styles loaded.", and commands that need a catalogue check for an empty one themselves.
        if (!count) {
            prompts.Show(QStringLiteral("%1 is too large to be a brick-style file").arg(view.StyleFilePath));
            return Inputs::Unusable;
        }
        prompts.Show(QStringLiteral("%1  brick styles loaded.").arg(*count));
    }
    return cut ? Inputs::Cut : Inputs::Whole;
}

// Only success is changed: ExitDone (0) with Cut becomes ExitFileFailed (1), while a status that
// already reports a failure passes through.
int SavedWhole(int saved, Inputs inputs)
{
    return saved == ExitDone && inputs == Inputs::Cut ? ExitFileFailed : saved;
}

// Separate from ReportSave because the render command words its other failures itself but shares
// this one.
int ReportNotAFile(const QString& path, Prompts& prompts)
{
    prompts.Show(QStringLiteral("File Save As:\nError: ") + NotAFileText(path));
    return ExitFileFailed;
}

int ReportSave(SaveResult result, const QString& path, const QString& reason, Prompts& prompts)
{
    switch (result) {
    case SaveResult::Saved:
    case SaveResult::WrittenInto:
        prompts.Show(QStringLiteral("File Saved OK"));
        return ExitDone;
    case SaveResult::CannotCreate:
        prompts.Show(WithPathAndReason(CreateFailed, path, reason));
        return ExitFileFailed;
    case SaveResult::NotAFile:
        return ReportNotAFile(path, prompts);
    case SaveResult::WriteFailed:
        break;
    }
    // Reached only through the break for WriteFailed, as the other outcomes return inside the
    // switch.
    prompts.Show(WithPathAndReason(WriteFailed, path, reason));
    return ExitFileFailed;
}
