#pragma once
// The About box: the program's picture, name and version, copyright and three
// links whose addresses are settings.

#include <QDialog>
#include <QUrl>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The addresses behind links 1028 (product page), 1026 (run-time library)
    // and 1027 (framework run-time), read from the settings.
    static QUrl ProductPageUrl();
    static QUrl RuntimeLibraryUrl();
    static QUrl FrameworkUrl();

signals:
    // A link was clicked and its address handed to the desktop.
    void LinkOpened(const QUrl& url);

private:
    void OpenLink(const QUrl& url);
};
