// The CSV's rows and waste allowance, asked before the file. Every control has
// its mnemonic, the arrows move between the two kinds of rows, Return saves
// on and Escape stops, so the step costs a keyboard user one key.

#include "dialogs/CDlgCsvOptions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

// Builds the controls from start. They are the only record of the choice, which Choice reads
// straight from them, so the dialog must still exist when Choice is called.
CDlgCsvOptions::CDlgCsvOptions(const CountCsvChoice& start, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Save as CSV"));

    // Both radio buttons are children of this box, and Qt makes sibling radio buttons exclusive,
    // so checking one clears the other.
    auto* rows = new QGroupBox(QStringLiteral("Rows"), this);
    Totals = new QRadioButton(QStringLiteral("&Totals: one row per style, what to order"), rows);
    Totals->setObjectName("totals");
    ByLayer = new QRadioButton(QStringLiteral("&By layer: one row per layer and style, to check course by course"), rows);
    ByLayer->setObjectName("byLayer");
    (start.Rows == CountCsvRows::ByLayer ? ByLayer : Totals)->setChecked(true);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->addWidget(Totals);
    rowsLayout->addWidget(ByLayer);

    Waste = new QSpinBox(this);
    Waste->setObjectName("waste");
    Waste->setRange(0, MaxWastePercent);
    Waste->setSuffix(QStringLiteral(" %"));
    // A start value outside the range opens at the nearer end, so -5 opens as 0.
    Waste->setValue(std::clamp(start.WastePercent, 0, MaxWastePercent));
    auto* wasteLabel = new QLabel(QStringLiteral("&Waste allowance:"), this);
    // The label's mnemonic reaches the spin box only through this buddy link.
    wasteLabel->setBuddy(Waste);
    auto* wasteNote = new QLabel(QStringLiteral("added to each row's count, rounded up to whole bricks"), this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(wasteLabel, Waste);
    form->addRow(QString(), wasteNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    (start.Rows == CountCsvRows::ByLayer ? ByLayer : Totals)->setFocus();
}

// Gives the fields' values after Cancel as well as after OK, so the caller must look at the
// dialog's result before using them.
CountCsvChoice CDlgCsvOptions::Choice() const
{
    // One button is checked from the constructor on and the group keeps it so, which means ByLayer
    // being off stands for Totals.
    return CountCsvChoice{.Rows = ByLayer->isChecked() ? CountCsvRows::ByLayer : CountCsvRows::Totals,
                          .WastePercent = Waste->value()};
}
