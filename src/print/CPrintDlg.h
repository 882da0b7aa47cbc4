#pragma once
// The custom print dialog: a printer, a paper (the printer's own, any standard
// one or a custom size), the orientation, the scale step and the margins, with
// the drawing's extents and a preview of the page; Print sends one page and
// leaves the dialog open.

#include "print/BoundsTreeImages.h"
#include "print/PageLayout.h"
#include "render/PaintReport.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class BrickStyleList;
class Layer;
class PrinterSystem;
class QPainter;
class Prompts;
class SharedSettings;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;

class CPrintDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog reads the drawing and the styles; of the settings it writes
    // only ActiveLayer, down to 49 once a view mode has painted from above it.
    CPrintDlg(const Layer& layers, const BrickStyleList& styles, std::int32_t viewMode,
              SharedSettings& settings, PrinterSystem& printers, Prompts& prompts,
              QWidget* parent = nullptr);

    // Called once when the dialog closes, by OK, Cancel or Esc; the opener
    // binds it to the redraw command of the view.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    const DrawingExtents& Extents() const { return Bounds; }
    // Index in the paper table (entry number - 1) of the paper in use.
    int PaperEntryIndex() const { return PaperIndex; }
    // The preview frame's place in client pixels.
    QRect PreviewFrameGeometry() const;
    // The preview frame as the last preview paint found it.
    QRect StoredPreviewFrame() const { return PreviewFrame; }
    float PageScale() const { return CurrentPageScale; }
    bool IsPrinting() const { return Printing; }

    // The handlers, as the controls call them.
    void OnPrinterChosen();
    void OnPaperChosen();
    void OnAllPaperSizes();
    void OnPrinterPaperSizes();
    void OnCustomPaperSize();
    void OnApplyCustomSize();
    void OnOrientation(bool portrait);
    void OnApplyScale();
    void OnPrint();

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void Initialise();
    void FillPrinters();
    void FillDimensions();
    void RefillPrinterPapers();
    void UpdateSizeAndFrame();
    int PaperEntryOfSelection() const;
    // The paper in tenths of a millimetre: the custom edits or the paper in use.
    std::pair<double, double> PaperTenths() const;
    void ReadMargins();
    void ShowStep();
    // The bricks of the view mode's layers on `surface`, placed from the
    // preview frame, the extents and the margins, at the current page scale.
    // Adds to `report` its messages and the value ActiveLayer is left with.
    void PaintLayers(QPainter& surface, float sizeFactor, PaintReport& report);
    // A repaint of the whole dialog after a change: the preview shown anew.
    void RepaintAll();
    // Shows the messages once the paint event is over.
    void ShowDeferred(const std::vector<PaintMessage>& messages);

    const Layer& Layers;
    const BrickStyleList& Styles;
    std::int32_t ViewMode;
    SharedSettings& Shared;
    PrinterSystem& Printers;
    Prompts& UserPrompts;
    std::function<void()> PostRedraw;
    const BoundsTreeImages& TreeImages = BoundsTreeImages::Shared();

    DrawingExtents Bounds;
    QRect PreviewFrame; // as the last preview paint stored it
    float PrintSizeFactor = 0;
    float PreviewSizeFactor = 0;
    float CurrentPageScale = 0.25f;
    bool Printing = false;
    float TopMarginQuarter = 0, LeftMarginQuarter = 0;
    float TopMargin = 0, LeftMargin = 0;
    // Table entry (1 to 118) of the selected printer's current paper; 0 when
    // no entry matches it.
    int PrinterPaperEntry = 9;
    int ListedPosition = 0;
    int PaperIndex = 0;
    // The empty-catalogue message of the preview on show has been given; it
    // is given again only once the preview changes.
    bool PreviewReported = false;
    bool Closed = false;

    QComboBox* PrinterList = nullptr;
    QRadioButton* Portrait = nullptr;
    QRadioButton* Landscape = nullptr;
    QTreeWidget* Dimensions = nullptr;
    QRadioButton* AllSizes = nullptr;
    QRadioButton* PrinterSizes = nullptr;
    QComboBox* PaperList = nullptr;
    QLabel* SizeText = nullptr;
    QRadioButton* CustomSize = nullptr;
    QLineEdit* CustomWidth = nullptr;
    QLineEdit* CustomHeight = nullptr;
    QFrame* PreviewBox = nullptr;
    QSlider* Trackbar = nullptr;
    QLineEdit* StepEdit = nullptr;
    QLineEdit* TopMarginEdit = nullptr;
    QLineEdit* LeftMarginEdit = nullptr;
};
