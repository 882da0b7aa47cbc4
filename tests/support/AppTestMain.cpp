// Test main of the tests that drive the drawing window or the shell: a
// QApplication on the offscreen platform, settings and data (the recovery
// folder) in scratch directories so that no run sees another's or the user's,
// and print dialogs that never wait for a user.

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
    // Every test process starts with an empty recovery folder of its own: no
    // test is offered what another left behind.
    QTemporaryDir dataDir;
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    // Unless a test answers them itself, the print dialogs are cancelled and
    // the preview closes at once, so no command waits for a user.
    ViewPrintDialogs().ChoosePrinter = [](QPrinter&, QWidget*, QAbstractPrintDialog::PrintDialogOptions) {
        return false;
    };
    ViewPrintDialogs().RunPreview = [](QPrintPreviewDialog&) {};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
