// Export Picture: the dialog, then the picture written by its file's extension.
// It only reads the drawing, so nothing is repainted afterwards, and what its
// paint would say was said by the window's own paint already.

#include "view/ExportPictureCommand.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgExportPicture.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "picture/PictureWriter.h"
#include "platform/Prompts.h"
#include "platform/ReplaceQuestion.h"
#include "render/ViewZoom.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// Turns one export into a file in two stages: a replaceable dialog hands back a path and options,
// or nothing on cancel, and the writer checks the path, asks about replacing, picks a format and
// saves. The format only decides which `write` function is built, so PNG and vector output share
// one save call and one set of error messages. Nothing reaches the destination until that call, so
// every earlier return leaves an existing file as it was.
const QString CreateFailed = QStringLiteral("Export Picture:\nError: failed to create/open file");
const QString WriteFailed = QStringLiteral("Export Picture:\nError: failed to write the picture.");

std::optional<ExportChoice> RunExportDialog(CPlintharView& view, const ExportChoice& start)
{
    CDlgExportPicture dialog(view.FileDialog(), view.UserMessages(), start.Path, start.Options, view.window());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ExportChoice{dialog.Path(), dialog.Options()};
}

// The drawing's own name with the PNG extension, beside it; none for a new drawing.
QString StartPath(CPlintharView& view)
{
    const QString drawing = view.State().DrawingPath();
    if (drawing.isEmpty())
        return QString();
    const QFileInfo info(drawing);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
}

} // namespace

ExportDialog& ExportPictureDialog()
{
    // Built on the first call and kept for the whole run. The caller gets a reference, so
    // assigning to it changes the dialog for every later export.
    static ExportDialog dialog = RunExportDialog;
    return dialog;
}

void ExportPicture(CPlintharView& view)
{
    const std::optional<ExportChoice> choice = ExportPictureDialog()(view, ExportChoice{StartPath(view), {}});
    if (choice)
        WriteViewPicture(view, *choice);
}

bool WriteViewPicture(CPlintharView& view, const ExportChoice& choice)
{
    const QString problem = ExportPathProblem(choice.Path);
    if (!problem.isEmpty()) {
        view.UserMessages().Show(problem, PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    if (!MayReplace(view.UserMessages(), choice.Path))
        return false;
    // A path that passes the check above but yields no format is written as PNG.
    const PictureFormat format = PictureFormatOf(choice.Path).value_or(PictureFormat::Png);
    // The anchor test sees the window's client area, as in the window.
    const PictureScene scene{view.State(), view.Settings(), view.size(), choice.Options,
                             ZoomAboutDisplayOrigin(view.ZoomFactor(), view.State().Layers(), view.Settings())};
    PaintReport unused;
    QImage image;
    std::function<bool(QIODevice&)> write;
    if (format == PictureFormat::Png) {
        const QImage& shown = view.Picture();
        // The window's buffer serves only when the options are the defaults and something has been
        // painted. Otherwise the scene is painted anew at the buffer's pixel ratio, or at the
        // widget's while there is no buffer.
        if (choice.Options == PictureOptions{} && !shown.isNull())
            image = shown;
        else
            image = PaintPictureImage(scene, shown.isNull() ? view.devicePixelRatioF() : shown.devicePixelRatio(),
                                      unused);
        if (image.isNull()) {
            view.UserMessages().Show(WriteFailed, PromptButtons::Ok, PromptIcon::Error);
            return false;
        }
        write = [&image](QIODevice& out) { return WritePng(image, out); };
    } else {
        // Captures locals by reference, so `write` must not be kept beyond this function.
        write = [&](QIODevice& out) { return WriteVectorPicture(format, scene, out, unused); };
    }
    QString reason;
    switch (SaveToPath(choice.Path, write, PipeWait::Never, &reason)) {
    case SaveResult::Saved:
    case SaveResult::WrittenInto:
        return true;
    case SaveResult::CannotCreate:
        view.ReportFileError(CannotText("write", choice.Path, reason));
        view.UserMessages().Show(CreateFailed);
        return false;
    case SaveResult::NotAFile:
        view.UserMessages().Show(QStringLiteral("Export Picture:\nError: ") + NotAFileText(choice.Path));
        return false;
    // Leaves the switch for the shared failure report below, which also uses `reason`.
    case SaveResult::WriteFailed:
        break;
    }
    view.ReportFileError(CannotText("write", choice.Path, reason));
    view.UserMessages().Show(WriteFailed);
    return false;
}
