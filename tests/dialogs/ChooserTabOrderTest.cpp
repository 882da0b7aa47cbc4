// The order the Tab key walks each chooser's controls in: the order each
// chooser adds them, which differs between the three.

#include "dialogs/CDlgChooseBrick.h"
#include "dialogs/CDlgChooseLayer.h"
#include "dialogs/CDlgChooseStyle.h"

#include "model/BuiltInStyles.h"
#include "model/CPlintharDoc.h"
#include "model/SharedSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Lists the widgets the Tab key stops at, in order. The focus chain is a ring, so the walk starts
// after the dialog and ends when it comes back to it. Widgets without the tab focus bit are
// skipped, and one without an object name is listed by its class name.
QStringList TabOrder(QWidget& dialog)
{
    QStringList order;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return order;
}

TEST(ChooserTabOrder, EachChooserKeepsItsOwnOrder)
{
    // The dialogs are not shown: the focus chain is already in place once their child widgets have
    // been created.
    SharedSettings settings;
    CPlintharDoc document;
    const BrickStyleList styles = BuiltInStyles();

    CDlgChooseLayer layer(document, settings, nullptr);
    EXPECT_EQ(TabOrder(layer), QStringList({"numberEdit", "SpinArrows", "okButton", "cancelButton"}));
    CDlgChooseStyle style(styles, settings, nullptr);
    EXPECT_EQ(TabOrder(style), QStringList({"SpinArrows", "numberEdit", "factsList", "okButton", "cancelButton"}));
    CDlgChooseBrick brick(styles, nullptr, settings, nullptr);
    EXPECT_EQ(TabOrder(brick), QStringList({"numberEdit", "factsList", "okButton", "cancelButton", "SpinArrows"}));
}

} // namespace
