// Test main of the end-to-end print tests: a QApplication on the offscreen
// platform, since the print dialogs and the drawing window are widgets, with
// the window's settings in a scratch directory and print dialogs that never
// wait for a user.

#include "view/ViewPrintCommands.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    // Unless a test answers them itself, the print dialogs are cancelled and
    // the preview closes at once.
    ViewPrintDialogs().ChoosePrinter = [](QPrinter&, QWidget*, QAbstractPrintDialog::PrintDialogOptions) {
        return false;
    };
    ViewPrintDialogs().RunPreview = [](QPrintPreviewDialog&) {};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
