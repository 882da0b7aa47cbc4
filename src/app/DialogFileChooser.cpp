// QFileDialog set up as the one file dialog of both file formats.

#include "app/DialogFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

// For "/work/wall.txt" this gives "/work" if that folder exists, and for a path that is itself a
// folder, that folder. An empty path or a folder that is gone falls back to the home directory.
QString DialogFileChooser::StartDirectory(const QString& currentPath)
{
    if (!currentPath.isEmpty()) {
        const QFileInfo info(currentPath);
        const QString dir = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::homePath();
}

void DialogFileChooser::Configure(QFileDialog& dialog, FileChooserMode mode, const QString& currentPath)
{
    dialog.setWindowTitle(QStringLiteral("Browse"));
    // Shown as "All files *.*", matching every name as Qt spells it.
    dialog.setNameFilter(QStringLiteral("All files *.* (*)"));
    dialog.setDefaultSuffix(QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDirectory(StartDirectory(currentPath));
    // Opening demands a file that exists; saving must accept a name that does not exist yet.
    if (mode == FileChooserMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    const QFileInfo info(currentPath);
    // Only the bare name is passed, so it is looked for in the directory set above. A folder or an
    // empty path leaves the name field without a proposal.
    if (!currentPath.isEmpty() && !info.isDir())
        dialog.selectFile(info.fileName());
}

// Runs modally and returns an empty string when the user cancels, so callers must take an empty
// result as no choice. Without a parent set, the active window is used.
QString DialogFileChooser::Choose(FileChooserMode mode, const QString& currentPath)
{
    QFileDialog dialog(Parent ? Parent : QApplication::activeWindow());
    Configure(dialog, mode, currentPath);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
