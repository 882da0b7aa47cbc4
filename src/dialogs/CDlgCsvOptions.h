#pragma once
// The step of the count's Save as CSV... before the file is chosen: the
// drawing's totals, one row per style (what to order), or the rows layer by
// layer (to check course by course), and a waste allowance in per cent.

#include "edit/BrickCountCsv.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;

// What the user chose for the CSV.
struct CountCsvChoice {
    CountCsvRows Rows = CountCsvRows::Totals;
    int WastePercent = 0; // 0 to MaxWastePercent
    friend bool operator==(const CountCsvChoice&, const CountCsvChoice&) = default;
};

class CDlgCsvOptions : public QDialog {
    Q_OBJECT
public:
    // Opens at `start`, with the focus on the chosen rows.
    explicit CDlgCsvOptions(const CountCsvChoice& start, QWidget* parent = nullptr);

    CountCsvChoice Choice() const;

    QRadioButton* TotalsButton() const { return Totals; }
    QRadioButton* ByLayerButton() const { return ByLayer; }
    QSpinBox* WasteBox() const { return Waste; }

private:
    QRadioButton* Totals;
    QRadioButton* ByLayer;
    QSpinBox* Waste;
};
