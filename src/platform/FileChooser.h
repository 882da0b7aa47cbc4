#pragma once
// The one file dialog of the drawing and style commands: title "Browse", one
// filter "All files *.*" / "*.*", no default extension, no overwrite prompt.
// The widget implementation uses QFileDialog; tests answer from a script.

#include <QString>

enum class FileChooserMode { Save = 0, Open = 1 };

class FileChooser {
public:
    virtual ~FileChooser();
    // Runs the dialog, starting in the directory of `currentPath` (or the user's
    // home when it has none), and returns the chosen full path, or an empty
    // string when the user cancelled.
    virtual QString Choose(FileChooserMode mode, const QString& currentPath) = 0;
};
