// The Export Picture dialog.

#include "dialogs/CDlgExportPicture.h"

#include "picture/PictureFormat.h"
#include "platform/FileChooser.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Tests run from the emptiest name to the most complete one, and the first that fails supplies the
// message. The blank test trims only its own copy; the path itself is used as typed.
QString ExportPathProblem(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("Choose the file to export the picture to.");
    // Judged from the text alone: "out/" has an empty file name and stops here, while "out" counts
    // as a file name and goes on to the format test.
    if (QFileInfo(path).fileName().isEmpty())
        return QStringLiteral("%1 names a folder, not a file.").arg(path);
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // a second time.
    if (!PictureFormatOf(path))
        return QStringLiteral("Cannot tell the format of %1:\npictures are written as %2.")
            .arg(QFileInfo(path).fileName(), PictureFormatsText());
    return QString();
}

// The chooser and the prompts are kept by reference and must outlive the dialog.
CDlgExportPicture::CDlgExportPicture(FileChooser& chooser, Prompts& prompts, const QString& path,
                                     const PictureOptions& options, QWidget* parent)
    : QDialog(parent), Chooser(chooser), UserPrompts(prompts)
{
    setWindowTitle(QStringLiteral("Export Picture"));

    PathBox = new QLineEdit(path, this);
    PathBox->setObjectName("path");
    PathBox->setMinimumWidth(360);
    BrowseFor = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseFor->setObjectName("browse");
    // Push buttons in a dialog are auto-default, which would let Enter open the file chooser;
    // without it Enter is left to the button box.
    BrowseFor->setAutoDefault(false);
    connect(BrowseFor, &QPushButton::clicked, this, &CDlgExportPicture::Browse);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    fileLabel->setBuddy(PathBox);
    auto* formats = new QLabel(QStringLiteral("Written as %1, by the file's extension.").arg(PictureFormatsText()), this);

    DrawingOnly = new QCheckBox(QStringLiteral("&Drawing only (no sample panel, labels or debug overlay)"), this);
    DrawingOnly->setObjectName("drawingOnly");
    DrawingOnly->setChecked(options.DrawingOnly);
    WhiteBackground = new QCheckBox(QStringLiteral("&White background"), this);
    WhiteBackground->setObjectName("whiteBackground");
    WhiteBackground->setChecked(options.WhiteBackground);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the label changes: the button keeps its accept role, so the accepted signal below still
    // fires for it.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Export"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgExportPicture::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgExportPicture::reject);

    auto* file = new QGridLayout;
    file->addWidget(fileLabel, 0, 0);
    file->addWidget(PathBox, 0, 1);
    file->addWidget(BrowseFor, 0, 2);
    // Row 1, column 1, one row high and two columns wide: the hint sits under both the path box
    // and the Browse button.
    file->addWidget(formats, 1, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(DrawingOnly);
    layout->addWidget(WhiteBackground);
    layout->addStretch();
    layout->addWidget(buttons);
    PathBox->setFocus();
}

QString CDlgExportPicture::Path() const { return PathBox->text(); }

// Reads the check boxes at the moment of the call, so the answer also holds after the dialog has
// closed, as long as the object exists.
PictureOptions CDlgExportPicture::Options() const
{
    return PictureOptions{.DrawingOnly = DrawingOnly->isChecked(), .WhiteBackground = WhiteBackground->isChecked()};
}

void CDlgExportPicture::Browse()
{
    const QString chosen = Chooser.Choose(FileChooserMode::Save, PathBox->text());
    // An empty answer means nothing was chosen, and the typed name stays.
    if (!chosen.isEmpty())
        PathBox->setText(chosen);
}

// With a problem the base accept is not reached, so the dialog stays open with its text intact and
// the focus back in the path box.
void CDlgExportPicture::accept()
{
    const QString problem = ExportPathProblem(Path());
    if (!problem.isEmpty()) {
        UserPrompts.Show(problem, PromptButtons::Ok, PromptIcon::Warning);
        PathBox->setFocus();
        return;
    }
    QDialog::accept();
}
