// The shortcut-key list: 35 fixed lines kept in their own order, then any the
// command table adds, and OK and Cancel.

#include "dialogs/CDlgKeyList.h"

#include "dialogs/TemplateUnits.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

// The one font for both the measuring and the drawing. The style hint lets Qt fall back to another
// sans serif where the named family is not installed.
QFont KeyListFont()
{
    QFont font(QStringLiteral("Microsoft Sans Serif"), 12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

// Builds a new list on each call, so a caller may append to its copy freely. The first entry is a
// heading, not a key, and the position of an entry is its row in the dialog.
QStringList CDlgKeyList::KeyLines()
{
    return {
        QStringLiteral("Shortcut keys"),
        QStringLiteral("- Select previous brick on the layer"),
        QStringLiteral("+ Select next brick on the layer"),
        QStringLiteral("Home Select the first brick on the active layer"),
        QStringLiteral("End Select the last brick on the active layer"),
        QStringLiteral("a Spin selected brick left"),
        QStringLiteral("s Spin selected brick right"),
        QStringLiteral("w Spin selected brick up"),
        QStringLiteral("z Spin selected brick down"),
        QStringLiteral("0-9 Select brick style"),
        QStringLiteral("i Insert a brick to the rear of the selected brick"),
        QStringLiteral("j Insert a brick to the left of the selected brick"),
        QStringLiteral("k Insert a brick to the right of the selected brick"),
        QStringLiteral("m Insert a brick to the front of the selected brick"),
        QStringLiteral("b Choose a new style for the selected brick on the layer"),
        QStringLiteral("o Select the next layer"),
        QStringLiteral("l Select the previous layer"),
        QStringLiteral("d Spin sample brick left"),
        QStringLiteral("f Spin sample brick right"),
        QStringLiteral("r Spin sample brick up"),
        QStringLiteral("c Spin sample brick down"),
        QStringLiteral("q Sync the sample brick style and rotation to the selected layer brick"),
        QStringLiteral("F7 Raise the display 20 pixels"),
        QStringLiteral("F8 Lower the display 20 pixels"),
        QStringLiteral("F9 Show the display at the default screen location"),
        QStringLiteral("F11 Shift the display 20 pixels left"),
        QStringLiteral("F12 Shift the display 20 pixels right"),
        QStringLiteral("PageUp Select -10th brick"),
        QStringLiteral("PageDown Select +10th brick"),
        QStringLiteral("Ctrl++ or Ctrl+= Zoom in"),
        QStringLiteral("Ctrl+- Zoom out"),
        QStringLiteral("Ctrl+0 Show the drawing at its actual size"),
        QStringLiteral("Ctrl+9 Fit the drawing in the window"),
        QStringLiteral("Ctrl+Wheel Zoom in or out about the pointer"),
        QStringLiteral("Ctrl+Shift+N Lay the active layer again on the layer above"),
    };
}

CDlgKeyList::CDlgKeyList(QWidget* parent) : CDlgKeyList(KeyLines(), parent) {}

// Places the controls by fixed rectangles in template units, with no layout, so a change to one
// size has to be carried through the others by hand.
CDlgKeyList::CDlgKeyList(const QStringList& lines, QWidget* parent) : QDialog(parent)
{
    const QFont font = KeyListFont();
    // Measured from the same font the dialog is given below. With two different fonts the
    // rectangles would no longer fit the text.
    const TemplateUnits units(font);
    setWindowTitle(QStringLiteral("Plinthar Shortcut Keys"));
    setModal(true);
    // Replaces the whole set of window flags, so the title bar has just what is named here. This
    // is done before the window is shown, because Qt hides a visible widget when its flags change.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(font);
    setFixedSize(units.Size(316, 178));
    // Placed at the top left, of its parent or, with none, of the screen.
    if (parent)
        move(parent->mapToGlobal(QPoint(0, 0)));
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());

    Lines = new QListWidget(this);
    Lines->setObjectName(QStringLiteral("keyList"));
    // The list runs from 7 to 309 across and from 7 to 149 down, which leaves a margin of 7 at the
    // left, top and right of the 316 wide dialog.
    Lines->setGeometry(units.Rect(7, 7, 302, 142));
    Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each line goes in at its own position, so the list keeps this order.
    for (int i = 0; i < lines.size(); ++i)
        Lines->insertItem(i, lines[i]);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    // The button row runs from 157 to 171 down, 7 above the bottom edge at 178. OK ends at 205 +
    // 50 = 255, and Cancel starts 4 further on.
    ok->setGeometry(units.Rect(205, 157, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Ends at 259 + 50 = 309, level with the right edge of the list.
    cancel->setGeometry(units.Rect(259, 157, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the texts back from the widget, row by row, so it tells what is on show and not what was
// passed in.
QStringList CDlgKeyList::ShownLines() const
{
    QStringList lines;
    for (int i = 0; i < Lines->count(); ++i)
        lines << Lines->item(i)->text();
    return lines;
}
