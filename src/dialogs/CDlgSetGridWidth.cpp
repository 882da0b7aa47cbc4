// The grid-width dialog: its text, its six presets and Apply.

#include "dialogs/CDlgSetGridWidth.h"

#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

const std::int32_t CDlgSetGridWidth::Presets[6] = {80, 115, 230, 75, 110, 225};

CDlgSetGridWidth::CDlgSetGridWidth(SharedSettings& settings, QWidget* parent)
    : WidthDialog(Layout{QStringLiteral("Plinthar SetGridWidth"),
                         QStringLiteral("Choose a grid width in millimetres\nDefault of 100+15 = 115"),
                         QRect(30, 10, 179, 25), 131, QRect(37, 110, 50, 14), QRect(116, 110, 50, 14)},
                  parent),
      Settings(settings)
{
    // Two columns of three, left to right and then down.
    const int rows[3] = {37, 57, 76};
    for (int i = 0; i < 6; ++i) {
        const QString text = QString::number(Presets[i]);
        const QRect units(i % 2 == 0 ? 109 : 152, rows[i / 2], 34, 15);
        QPushButton* preset = AddButton(text, qPrintable(QStringLiteral("preset") + text), units);
        // A preset only fills the edit; nothing is stored until Apply or OK.
        connect(preset, &QPushButton::clicked, this, [this, text] { Edit()->setText(text); });
    }
    QPushButton* apply = AddButton(QStringLiteral("Apply"), "applyButton", QRect(38, 77, 51, 14));
    connect(apply, &QPushButton::clicked, this, &CDlgSetGridWidth::Apply);
    // Tab runs in the order of the template: presets, Apply, then OK and Cancel.
    auto* ok = findChild<QPushButton*>(QStringLiteral("okButton"));
    setTabOrder(apply, ok);
    setTabOrder(ok, findChild<QPushButton*>(QStringLiteral("cancelButton")));
}

void CDlgSetGridWidth::Store()
{
    // Painting and snapping step and divide by the grid width, so it is never below 1.
    Settings.SetGridWidth(std::max<std::int32_t>(1, EditValue()));
}

void CDlgSetGridWidth::Apply()
{
    Store();
    // The edit shows what is in force when an empty box or 0 was raised to 1.
    if (EditValue() != Settings.GridWidth())
        ShowValue(Settings.GridWidth());
    if (PostPaintNow)
        PostPaintNow();
}
