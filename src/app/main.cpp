// Plinthar: with batch options it works without a window; otherwise it is the editor.

#include "app/CPlintharApp.h"
#include "app/DisplayCheck.h"
#include "cli/BatchCommands.h"
#include "cli/CommandLine.h"
#include "platform/StreamPrompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // Parsed before any application exists, so that usage errors and batch
    // commands never need a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.Options)
        return ReportUsageError(parsed.Error, stderr);
    const CommandLineOptions& options = *parsed.Options;

    if (options.IsBatch()) {
        std::unique_ptr<QCoreApplication> app;
        if (options.Command == CliCommand::Render) {
            // Painting text needs fonts, hence a GUI application, but never a screen.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        // The editor's name, so that both keep their backups in one data folder.
        QCoreApplication::setApplicationName(QStringLiteral("Plinthar"));
        StreamPrompts prompts(stderr);
        return RunBatchCommand(options, stdout, prompts);
    }

    // Without a display Qt would abort; say why and what works instead.
    if (NoDisplayNamed(QProcessEnvironment::systemEnvironment())) {
        std::fputs(NoDisplayMessage().toLocal8Bit().constData(), stderr);
        return 1;
    }
    const auto app = [&] {
        const NoDisplayGuard guard;
        return std::make_unique<QApplication>(argc, argv);
    }();
    CPlintharApp plinthar;
    if (!plinthar.InitInstance(options.DrawingPath))
        return 1;
    return app->exec();
}
