// The path and the reason of a failed file command, beside its box.

#include "filecommands/FileErrorReport.h"

#include "model/DrawingState.h"

void ReportFileError(FileCommandContext& ctx, const QString& line)
{
    ctx.View.AppendToLog(line);
    if (ctx.ShowStatus)
        ctx.ShowStatus(line);
}
