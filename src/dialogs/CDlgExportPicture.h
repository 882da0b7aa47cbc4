#pragma once
// The Export Picture dialog: the file to write (typed, or chosen with the file
// chooser in save mode), whose extension picks PNG, SVG or PDF, and the two
// options of the picture: the drawing only, and a white background.

#include "render/ScenePicture.h"

#include <QDialog>
#include <QString>

class FileChooser;
class Prompts;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CDlgExportPicture : public QDialog {
    Q_OBJECT
public:
    CDlgExportPicture(FileChooser& chooser, Prompts& prompts, const QString& path, const PictureOptions& options,
                      QWidget* parent = nullptr);

    QString Path() const;
    PictureOptions Options() const;

    // Browse...: the file chooser in save mode, starting from the name typed.
    void Browse();
    // Export: closes only for a file name whose format is known, else says why.
    void accept() override;

    QLineEdit* PathEdit() const { return PathBox; }
    QCheckBox* DrawingOnlyBox() const { return DrawingOnly; }
    QCheckBox* WhiteBackgroundBox() const { return WhiteBackground; }
    QPushButton* BrowseButton() const { return BrowseFor; }

private:
    FileChooser& Chooser;
    Prompts& UserPrompts;
    QLineEdit* PathBox;
    QPushButton* BrowseFor;
    QCheckBox* DrawingOnly;
    QCheckBox* WhiteBackground;
};

// What Export says of a name it will not write to, or nothing when the name will do.
QString ExportPathProblem(const QString& path);
