#pragma once
// The file chooser as a QFileDialog: title "Browse", one filter "All files *.*"
// matching every name, no default suffix and no overwrite question.

#include "platform/FileChooser.h"

#include <QFileDialog>

class QWidget;

class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent = nullptr) : Parent(parent) {}
    void SetParent(QWidget* parent) { Parent = parent; }

    QString Choose(FileChooserMode mode, const QString& currentPath) override;

    // The directory the dialog starts in: that of `currentPath`, else the home.
    static QString StartDirectory(const QString& currentPath);
    // Sets `dialog` up as Choose runs it; apart so that it can be checked.
    static void Configure(QFileDialog& dialog, FileChooserMode mode, const QString& currentPath);

private:
    QWidget* Parent;
};
