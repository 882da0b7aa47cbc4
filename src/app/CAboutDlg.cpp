// The About box and its links.

#include "app/CAboutDlg.h"
#include "app/AppSettings.h"
#include "model/Version.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the settings afresh on each call, under the group AboutLinks: key "ProductPage" is looked
// up as "AboutLinks/ProductPage". The fallback answers only when no such key is stored, so a
// stored empty text gives an empty URL.
QUrl LinkSetting(const char* key, const char* fallback)
{
    return QUrl(ShellSettings().value(QStringLiteral("AboutLinks/%1").arg(QLatin1String(key)),
                                      QString::fromLatin1(fallback)).toString());
}

// `sentence` must hold a %1, which the finished anchor replaces. Address and shown text are
// escaped because the label is rich text; `sentence` is not, so it must be valid rich text itself.
// Both anchor parts go in with one arg call: in two calls, a "%20" in the address would be taken
// for a place marker.
QLabel* LinkLabel(const QString& sentence, const QUrl& url, const QString& shown, QWidget* parent)
{
    auto* label = new QLabel(sentence.arg(QStringLiteral("<a href=\"%1\">%2</a>")
                                              .arg(url.toString().toHtmlEscaped(), shown.toHtmlEscaped())),
                             parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // With this off a click emits linkActivated instead of opening the page, which lets the dialog
    // route it through OpenLink.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

QUrl CAboutDlg::ProductPageUrl() { return LinkSetting("ProductPage", "https://plinthar.example.org/"); }

QUrl CAboutDlg::RuntimeLibraryUrl()
{
    return LinkSetting("RuntimeLibrary", "https://packages.debian.org/bookworm/libqt6widgets6");
}

QUrl CAboutDlg::FrameworkUrl()
{
    return LinkSetting("Framework", "https://packages.debian.org/bookworm/libstdc++6");
}

// The three addresses are read once here, so a changed setting shows in the next box opened. The
// widgets are children of the dialog and go with it.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Plinthar"));
    setModal(true);

    auto* picture = new QLabel(this);
    // On a HiDPI screen the wall's 64 x 64 drawing. Loaded by name, not through
    // an icon, so that every box finds the same picture in the pixmap cache.
    const bool fine = picture->devicePixelRatioF() > 1.0;
    QPixmap wall(fine ? QStringLiteral(":/icons/plinthar@2x.png") : QStringLiteral(":/icons/plinthar.png"));
    // At a ratio of 2 the 64 x 64 pixels take 32 x 32 logical units in the layout. Any screen
    // ratio above 1.0, such as 1.25, takes this path too.
    if (fine)
        wall.setDevicePixelRatio(2.0);
    picture->setPixmap(wall);
    picture->setAlignment(Qt::AlignTop);
    auto* version = new QLabel(QString::fromLatin1(VersionLine), this);
    version->setObjectName(QStringLiteral("version"));
    auto* copyright = new QLabel(QStringLiteral("Copyright (C) The Plinthar developers.\n"
                                                "All rights reserved.\n"
                                                "Free to use for designing brickwork."),
                                 this);

    const QUrl runtime = RuntimeLibraryUrl();
    const QUrl framework = FrameworkUrl();
    const QUrl product = ProductPageUrl();
    auto* runtimeLink = LinkLabel(QStringLiteral("Plinthar needs the Qt 6 run-time libraries; "
                                                 "they come in the package %1."),
                                  runtime, QStringLiteral("libqt6widgets6"), this);
    runtimeLink->setObjectName(QStringLiteral("link1026"));
    auto* frameworkLink = LinkLabel(QStringLiteral("It may also need the C++ standard library run-time, "
                                                   "in the package %1."),
                                    framework, QStringLiteral("libstdc++6"), this);
    frameworkLink->setObjectName(QStringLiteral("link1027"));
    auto* productLink = LinkLabel(QStringLiteral("News and help are on the Plinthar web page: %1"), product,
                                  product.toString(), this);
    productLink->setObjectName(QStringLiteral("link1028"));
    // One handler serves all three labels, since the signal carries the address of the link that
    // was clicked.
    for (QLabel* link : {runtimeLink, frameworkLink, productLink})
        connect(link, &QLabel::linkActivated, this, [this](const QString& href) { OpenLink(QUrl(href)); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QGridLayout;
    top->addWidget(picture, 0, 0, 2, 1);
    top->addWidget(version, 0, 1);
    top->addWidget(copyright, 1, 1);
    top->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(runtimeLink);
    layout->addWidget(frameworkLink);
    layout->addWidget(productLink);
    layout->addWidget(buttons);
    setMinimumWidth(560);
}

// LinkOpened is emitted whatever openUrl returns, so it reports that the address was handed over,
// not that a page appeared.
void CAboutDlg::OpenLink(const QUrl& url)
{
    QDesktopServices::openUrl(url);
    emit LinkOpened(url);
}
