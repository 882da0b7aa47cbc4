// The custom print dialog: its controls, the printer and paper lists, the
// preview frame's shape, the preview paint and the printed page.

#include "print/CPrintDlg.h"

#include "dialogs/NumberBox.h"
#include "dialogs/TemplateUnits.h"
#include "model/ActiveLayer.h"
#include "model/Layer.h"
#include "model/SharedSettings.h"
#include "print/PaperTable.h"
#include "print/platform/PrinterSystem.h"
#include "print/PrintPainters.h"
#include "print/ScaleTables.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

namespace {

// The substitute fonts run wider than the one the template was made for: a
// text control widens rather than cut its text short.
void PlaceText(QWidget* control, QRect units)
{
    // The size hint depends on the text, so callers set the text first. The 0 in the minimum size
    // leaves the template's height as it is.
    control->setGeometry(QRect(units.topLeft(), units.size().expandedTo(QSize(control->sizeHint().width(), 0))));
}

// The preview frame goes to a fixed pixel place, (510, 360), and grows to 420
// by 250 pixels. The template keeps room for it there, beside the scaling
// group and above the buttons, at 7 by 16 pixels per 4 by 8 dialog units (the
// dialog font's units at 120 dots per inch), so the template is laid out at
// those units and its 8-point font scaled alike.
constexpr int UnitPixelsAcross = 7; // per 4 units
constexpr int UnitPixelsDown = 16;  // per 8 units

// Template units to pixels: across 7/4, down 2. The Print button at (332, 329) thus lands at (581,
// 658), below a preview frame that ends at 360 + 250 = 610.
QRect Units(int x, int y, int width, int height)
{
    static constexpr TemplateUnits units(UnitPixelsAcross, UnitPixelsDown);
    return units.Rect(x, y, width, height);
}

const QPoint PreviewFramePlace(510, 360);

const QString UnableText = QStringLiteral("Unable to get paper size");

// Object name built from a control's number, 1038 giving "id1038", so that a control can be looked
// up by name with findChild.
QString IdName(int id) { return QStringLiteral("id%1").arg(id); }

// With `digitsOnly` false the box takes other characters too. The left margin is the one box made
// that way, so ReadMargins can meet text there that is not a plain number.
QLineEdit* NumberEdit(QWidget* parent, int id, QRect units, bool digitsOnly, Qt::Alignment align)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(IdName(id));
    edit->setGeometry(units);
    edit->setAlignment(align | Qt::AlignVCenter);
    if (digitsOnly)
        AcceptDigitsOnly(*edit);
    return edit;
}

QLabel* StaticText(QWidget* parent, const QString& text, const QString& name, QRect units,
                   Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    PlaceText(label, units);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

// The box is a sibling of the controls it frames, not their parent, so their units stay relative
// to the dialog. Create it before them: later siblings lie on top and get the clicks.
QGroupBox* Group(QWidget* parent, const QString& title, const QString& name, QRect units)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(units);
    return group;
}

// Without auto-exclusion a click on a button that is already checked unchecks it. Each click
// handler therefore also checks its own button again, not just clears the others.
QRadioButton* Radio(QWidget* parent, const QString& text, int id, QRect units)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(IdName(id));
    PlaceText(radio, units);
    // The handlers check one button and uncheck the others themselves.
    radio->setAutoExclusive(false);
    return radio;
}

QPushButton* Button(QWidget* parent, const QString& text, int id, QRect units)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(IdName(id));
    button->setGeometry(units);
    return button;
}

} // namespace

// The controls must exist before Initialise, which fills them and ends up in UpdateSizeAndFrame,
// where the radio buttons and the paper list are read.
CPrintDlg::CPrintDlg(const Layer& layers, const BrickStyleList& styles, std::int32_t viewMode,
                     SharedSettings& settings, PrinterSystem& printers, Prompts& prompts, QWidget* parent)
    : QDialog(parent), Layers(layers), Styles(styles), ViewMode(viewMode), Shared(settings),
      Printers(printers), UserPrompts(prompts)
{
    BuildControls();
    Initialise();
}

// Creates and connects the controls but chooses no values; Initialise does that. The order of
// creation is also the stacking order and the default tab order.
void CPrintDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Shell Dlg"));
    // Gives 10 points: at 96 dots per inch that is as tall as 8 points at 120. It is set before
    // any control is made, because PlaceText measures text in the inherited font.
    font.setPointSizeF(8.0 * 120 / 96);
    setFont(font);
    setFixedSize(Units(0, 0, 575, 364).size());

    // The preview frame first, so that every other control lies above it
    // wherever a large paper makes it reach them.
    PreviewBox = new QFrame(this);
    PreviewBox->setObjectName(IdName(1038));
    PreviewBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    PreviewBox->setLineWidth(2);
    // A plain QFrame draws its line in the WindowText colour, so this keeps the border black under
    // any desktop theme.
    QPalette black = PreviewBox->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    PreviewBox->setPalette(black);
    PreviewBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A starting place only. UpdateSizeAndFrame moves the frame to PreviewFramePlace once a paper
    // with a usable size is known; with no printer selected at the start, the frame stays here.
    PreviewBox->setGeometry(Units(307, 185, 234, 121));

    QPushButton* print = Button(this, QStringLiteral("Print"), 3, Units(332, 329, 50, 14));
    connect(print, &QPushButton::clicked, this, &CPrintDlg::OnPrint);
    QPushButton* ok = Button(this, QStringLiteral("OK"), 1, Units(425, 329, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = Button(this, QStringLiteral("Cancel"), 2, Units(518, 329, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    PrinterList = new QComboBox(this);
    PrinterList->setObjectName(IdName(1029));
    PrinterList->setGeometry(Units(30, 60, 192, 14));
    // A choice by the user, never one made by the dialog itself.
    connect(PrinterList, &QComboBox::activated, this, &CPrintDlg::OnPrinterChosen);

    Group(this, QStringLiteral("Paper Orientation"), IdName(1037), Units(30, 86, 132, 42));
    Portrait = Radio(this, QStringLiteral("Portrait"), 1035, Units(41, 97, 40, 10));
    connect(Portrait, &QRadioButton::clicked, this, [this] { OnOrientation(true); });
    Landscape = Radio(this, QStringLiteral("Landscape"), 1036, Units(41, 112, 50, 10));
    connect(Landscape, &QRadioButton::clicked, this, [this] { OnOrientation(false); });

    StaticText(this, QStringLiteral("Drawing dimensions"), QStringLiteral("dimensionsTitle"),
               Units(58, 139, 124, 17), Qt::AlignHCenter);
    Dimensions = new QTreeWidget(this);
    Dimensions->setObjectName(IdName(1034));
    Dimensions->setGeometry(Units(32, 157, 177, 71));
    Dimensions->setHeaderHidden(true);
    // All rows are top-level items, so the tree is shown as a flat list with nothing to expand.
    Dimensions->setRootIsDecorated(false);
    Dimensions->setItemsExpandable(false);
    Dimensions->setIconSize(QSize(BoundsTreeImages::IconSize, BoundsTreeImages::IconSize));
    Dimensions->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Group(this, QStringLiteral("Standard paper sizes"), QStringLiteral("standardSizesGroup"),
          Units(295, 14, 224, 88));
    AllSizes = Radio(this, QStringLiteral("All paper sizes"), 1040, Units(324, 28, 150, 10));
    connect(AllSizes, &QRadioButton::clicked, this, &CPrintDlg::OnAllPaperSizes);
    PrinterSizes = Radio(this, QStringLiteral("Printer resident paper sizes"), 1041, Units(324, 45, 150, 10));
    connect(PrinterSizes, &QRadioButton::clicked, this, &CPrintDlg::OnPrinterPaperSizes);
    PaperList = new QComboBox(this);
    PaperList->setObjectName(IdName(1039));
    PaperList->setGeometry(Units(312, 65, 192, 14));
    connect(PaperList, &QComboBox::activated, this, &CPrintDlg::OnPaperChosen);
    SizeText = StaticText(this, QStringLiteral("Size"), IdName(1042), Units(314, 83, 191, 12));

    Group(this, QStringLiteral("Custom paper size width and height in mm"), QStringLiteral("customSizeGroup"),
          Units(295, 109, 217, 55));
    CustomSize = Radio(this, QStringLiteral("Custom paper size"), 1043, Units(311, 122, 105, 10));
    connect(CustomSize, &QRadioButton::clicked, this, &CPrintDlg::OnCustomPaperSize);
    QPushButton* applySize = Button(this, QStringLiteral("Apply"), 4, Units(424, 121, 50, 14));
    connect(applySize, &QPushButton::clicked, this, &CPrintDlg::OnApplyCustomSize);
    CustomWidth = NumberEdit(this, 1002, Units(311, 142, 60, 14), true, Qt::AlignLeft);
    StaticText(this, QStringLiteral("by"), QStringLiteral("byText"), Units(393, 144, 18, 10));
    CustomHeight = NumberEdit(this, 1003, Units(420, 142, 60, 14), true, Qt::AlignLeft);

    Group(this, QStringLiteral("Scaling"), IdName(1044), Units(22, 238, 254, 101));
    Trackbar = new QSlider(Qt::Horizontal, this);
    Trackbar->setObjectName(IdName(1047));
    Trackbar->setGeometry(Units(30, 252, 236, 25));
    Trackbar->setTickPosition(QSlider::TicksBothSides);
    // Moving the thumb only shows the step; Apply makes it the preview's.
    connect(Trackbar, &QSlider::valueChanged, this, &CPrintDlg::ShowStep);
    // The slider's signal is already connected to ShowStep, which writes into this box. The slider
    // must not be moved before the box exists; Initialise moves it first, after all controls are
    // made.
    StepEdit = NumberEdit(this, 1004, Units(110, 288, 60, 14), true, Qt::AlignLeft);
    QPushButton* applyScale = Button(this, QStringLiteral("Apply"), 5, Units(202, 288, 50, 14));
    connect(applyScale, &QPushButton::clicked, this, &CPrintDlg::OnApplyScale);
    StaticText(this, QStringLiteral("Top margin"), IdName(1048), Units(34, 318, 56, 14));
    TopMarginEdit = NumberEdit(this, 1005, Units(95, 316, 39, 14), true, Qt::AlignRight);
    StaticText(this, QStringLiteral("Left margin"), IdName(1049), Units(165, 318, 64, 14));
    LeftMarginEdit = NumberEdit(this, 1006, Units(229, 316, 39, 14), false, Qt::AlignRight);
}

// Printers come first because the paper list is asked of the selected one, and the orientation is
// set before the papers because the frame's shape depends on it. setChecked does not emit clicked,
// so no handler runs while the buttons are set.
void CPrintDlg::Initialise()
{
    FillPrinters();
    FillDimensions();

    Landscape->setChecked(true);
    Portrait->setChecked(false);
    Trackbar->setRange(1, MaxScaleStep);
    Trackbar->setValue(5);
    Trackbar->setTickInterval(4);
    Trackbar->setPageStep(4);
    ShowStep();
    AllSizes->setChecked(false);
    CustomSize->setChecked(false);
    // Has to precede the refill, which returns at once unless this button is checked.
    PrinterSizes->setChecked(true);
    RefillPrinterPapers();

    // The margins can be set this late because the repaint requested above is only queued:
    // paintEvent reads them when it runs.
    TopMarginEdit->setText(QStringLiteral("600"));
    LeftMarginEdit->setText(QStringLiteral("600"));
}

void CPrintDlg::FillPrinters()
{
    PrinterList->clear();
    PrinterList->addItems(Printers.PrinterNames());
    // Adding items to an empty combo box selects the first one. Clearing that leaves no printer
    // selected when the default is missing from the list, instead of an arbitrary one.
    PrinterList->setCurrentIndex(-1);
    const QString preferred = Printers.DefaultPrinterName();
    const int count = PrinterList->count();
    // The search starts after the first entry and wraps round to it.
    for (int step = 1; step <= count && !preferred.isEmpty(); ++step) {
        // With three printers the order is 1, 2, 0; with a single one, 1 % 1 gives 0. If a name
        // occurs twice, the first entry is therefore the last to be considered.
        const int index = step % count;
        if (PrinterList->itemText(index) == preferred) {
            PrinterList->setCurrentIndex(index);
            break;
        }
    }
}

// Fills the list and also sets Bounds, whose pixel minimums PaintLayers passes to every page. It
// has to run before the first paint.
void CPrintDlg::FillDimensions()
{
    Dimensions->clear();
    // Passing the tree as parent appends the item and hands it over to the tree, so the order of
    // these calls is the order of the rows.
    auto add = [this](const QString& text, BoundsTreeImages::Pair pair) {
        auto* item = new QTreeWidgetItem(Dimensions, QStringList{text});
        item->setIcon(0, TreeImages.Icon(pair));
    };
    using P = BoundsTreeImages::Pair;
    add(QStringLiteral("Drawing size"), P::HeadingItem);
    add(QStringLiteral("Grid X and Y brick positions"), P::HeadingItem);
    Bounds = MeasureDrawing(Layers);
    add(QStringLiteral("Min X %1").arg(Bounds.MinX), P::MinXItem);
    add(QStringLiteral("Max X %1").arg(Bounds.MaxX), P::MaxXItem);
    add(QStringLiteral("Min Y %1").arg(Bounds.MinY), P::MinYItem);
    add(QStringLiteral("Max Y %1").arg(Bounds.MaxY), P::MaxYItem);
    add(QStringLiteral("Layer Count"), P::LayerCountItem);
    add(QString::number(Bounds.LayerCount), P::LayerCountItem);
    add(QStringLiteral("Printer page X and Y brick positions"), P::HeadingItem);
    add(QStringLiteral("PixelMin X %1").arg(Bounds.PixelMinX), P::MinXItem);
    add(QStringLiteral("PixelMax X %1").arg(Bounds.PixelMaxX), P::MaxXItem);
    add(QStringLiteral("PixelMin Y %1").arg(Bounds.PixelMinY), P::MinYItem);
    add(QStringLiteral("PixelMax Y %1").arg(Bounds.PixelMaxY), P::MaxYItem);
}

// Lists the papers of the selected printer that the paper table knows, and selects its current
// one. The list is emptied before the printer is asked, so without a printer or an answer it stays
// empty.
void CPrintDlg::RefillPrinterPapers()
{
    if (!PrinterSizes->isChecked())
        return;
    PaperList->clear();
    if (PrinterList->currentIndex() < 0)
        return;
    const std::optional<PrinterSystem::Papers> papers = Printers.PapersOf(PrinterList->currentText());
    if (!papers)
        return;
    // Both sides of the translation go through the table, so the printer's
    // current paper is found among its supported ones by entry.
    PrinterPaperEntry = EntryOfPageSize(papers->Current);
    // The fallback when the printer's current paper is not among the listed ones: the first row.
    ListedPosition = 0;
    PaperIndex = 0;
    for (const QPageSize& size : papers->Supported) {
        const int entry = EntryOfPageSize(size);
        // Entry numbers count from 1 and table rows from 0: entry 9 is row 8. A size without a row
        // in the table is left out of the list.
        if (entry < 1 || entry > PaperEntryCount)
            continue;
        const PaperEntry& paper = PaperTable()[size_t(entry - 1)];
        PaperList->addItem(QString::fromLatin1(paper.Name));
        if (entry == PrinterPaperEntry) {
            // The place in the list and the row in the table differ once sizes are skipped. If
            // entry 9 is the third one listed, ListedPosition is 2 and PaperIndex 8.
            ListedPosition = PaperList->count() - 1;
            PaperIndex = entry - 1;
            SizeText->setText(PaperSizeText(paper));
        }
    }
    PaperList->setCurrentIndex(ListedPosition);
    if (PaperList->currentIndex() < 0 && PaperList->count() > 0)
        PaperList->setCurrentIndex(0);
    // Selecting a row in code does not emit activated, so OnPaperChosen is not called and the size
    // text and frame have to be updated here.
    UpdateSizeAndFrame();
}

void CPrintDlg::OnPrinterChosen() { RefillPrinterPapers(); }

void CPrintDlg::OnPaperChosen() { UpdateSizeAndFrame(); }

// Lists the whole table in its own order, so that a row's position is its table index;
// PaperEntryOfSelection depends on that. The frame keeps its shape until the next
// UpdateSizeAndFrame.
void CPrintDlg::OnAllPaperSizes()
{
    ListedPosition = 0;
    PaperIndex = 0;
    PrinterSizes->setChecked(false);
    CustomSize->setChecked(false);
    AllSizes->setChecked(true);
    PaperList->clear();
    for (int index = 0; index < PaperEntryCount; ++index) {
        const PaperEntry& paper = PaperTable()[size_t(index)];
        PaperList->addItem(QString::fromLatin1(paper.Name));
        if (index + 1 == PrinterPaperEntry) {
            ListedPosition = index;
            PaperIndex = index;
            SizeText->setText(PaperSizeText(paper));
        }
    }
    PaperList->setCurrentIndex(ListedPosition);
}

void CPrintDlg::OnPrinterPaperSizes()
{
    AllSizes->setChecked(false);
    CustomSize->setChecked(false);
    PrinterSizes->setChecked(true);
    RefillPrinterPapers();
}

// Only switches the mode. The frame takes the shape of the typed sides when Apply calls
// UpdateSizeAndFrame.
void CPrintDlg::OnCustomPaperSize()
{
    AllSizes->setChecked(false);
    PrinterSizes->setChecked(false);
    CustomSize->setChecked(true);
}

// Switches to the custom size itself, so Apply works whichever size button was checked before.
void CPrintDlg::OnApplyCustomSize()
{
    OnCustomPaperSize();
    UpdateSizeAndFrame();
}

void CPrintDlg::OnOrientation(bool portrait)
{
    Portrait->setChecked(portrait);
    Landscape->setChecked(!portrait);
    UpdateSizeAndFrame();
}

// The table index, from 0, of the selected paper, or -1 if there is none. The printer's list skips
// rows, so there the paper is found by its name, and the first row of that name wins.
int CPrintDlg::PaperEntryOfSelection() const
{
    if (AllSizes->isChecked())
        return PaperList->currentIndex();
    const QString shown = PaperList->currentText();
    for (int index = 0; index < PaperEntryCount; ++index)
        if (shown == QLatin1StringView(PaperTable()[size_t(index)].Name))
            return index;
    return -1;
}

// The paper's sides in tenths of a millimetre, for the preview's scale. Custom sides are typed in
// millimetres: 210 by 297 becomes 2100 by 2970. Converting to double first keeps the
// multiplication from overflowing an integer.
std::pair<double, double> CPrintDlg::PaperTenths() const
{
    if (CustomSize->isChecked())
        return {double(EditDecimal(*CustomWidth)) * 10, double(EditDecimal(*CustomHeight)) * 10};
    const PaperEntry& paper = PaperTable()[size_t(std::clamp(PaperIndex, 0, PaperEntryCount - 1))];
    return {double(paper.Width), double(paper.Height)};
}

// Brings the size text, PaperIndex and the frame into line with the chosen paper, then asks for a
// repaint. On either failure it returns early, leaving the frame and the picture in it as they
// were.
void CPrintDlg::UpdateSizeAndFrame()
{
    double width = 0;
    double height = 0;
    if (CustomSize->isChecked()) {
        width = EditReal(*CustomWidth);
        height = EditReal(*CustomHeight);
    } else {
        const int entry = PaperEntryOfSelection();
        if (entry < 0 || entry >= PaperEntryCount) {
            SizeText->setText(UnableText);
            return;
        }
        // PaperTenths and OnPrint go by this index and not by the list, so it must follow each
        // selection. A custom size leaves it alone.
        PaperIndex = entry;
        const PaperEntry& paper = PaperTable()[size_t(entry)];
        SizeText->setText(PaperSizeText(paper));
        width = paper.Width;
        height = paper.Height;
    }
    const std::optional<QSize> frame = PreviewFrameSize(width, height, Portrait->isChecked());
    if (!frame) {
        // A side of 0 gives the paper no shape: the frame keeps the last one.
        SizeText->setText(UnableText);
        return;
    }
    PreviewBox->setGeometry(QRect(PreviewFramePlace, *frame));
    PreviewBox->show();
    RepaintAll();
}

void CPrintDlg::ShowStep() { StepEdit->setText(QString::number(Trackbar->value())); }

// Runs on Apply and at every preview paint, so a typed margin takes effect at the next repaint
// even without Apply. A margin of 600 gives a quarter of 150.
void CPrintDlg::ReadMargins()
{
    TopMargin = MarginOf(EditDecimal(*TopMarginEdit));
    LeftMargin = MarginOf(EditDecimal(*LeftMarginEdit));
    TopMarginQuarter = TopMargin / 4;
    LeftMarginQuarter = LeftMargin / 4;
}

void CPrintDlg::OnApplyScale()
{
    Trackbar->setValue(ClampScaleStep(EditDecimal(*StepEdit)));
    // setValue emits nothing when the value stays the same. If the slider already stands at the
    // clamped step, only this call replaces the number typed in the box.
    ShowStep();
    ReadMargins();
    RepaintAll();
}

// For changes to what the preview shows: resetting the flag lets the new preview give its message
// again. Repaints by the window system do not come through here and stay quiet.
void CPrintDlg::RepaintAll()
{
    PreviewReported = false;
    update();
}

QRect CPrintDlg::PreviewFrameGeometry() const { return PreviewBox->geometry(); }

// Paints the layers for both the preview and the printed page. The caller must have set
// CurrentPageScale, and the margins are those of the last ReadMargins.
void CPrintDlg::PaintLayers(QPainter& surface, float sizeFactor, PaintReport& report)
{
    PrintPage page{.Surface = surface, .Layers = Layers, .Styles = Styles, .PageScale = CurrentPageScale,
                   .SizeFactor = sizeFactor, .PreviewFrameLeft = PreviewFrame.left(),
                   .PixelMinX = Bounds.PixelMinX, .PixelMinY = Bounds.PixelMinY,
                   .LeftMarginQuarter = LeftMarginQuarter, .TopMarginQuarter = TopMarginQuarter};
    // A view mode paints from the active layer down, and the table ends at 49.
    // The value is stored before the layers are painted; lowering it again changes nothing.
    const std::int32_t active = ActiveLayerOfPrintDialog(Shared.ActiveLayer(), ViewMode);
    Shared.SetActiveLayer(active);
    PaintPrintLayers(page, ViewMode, active);
    // Appended, not assigned: `report` may already hold messages from the callers' scale lookups.
    report.Messages.insert(report.Messages.end(), page.Report.Messages.begin(), page.Report.Messages.end());
}

void CPrintDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (isMinimized())
        return;
    // Kept beyond this paint, since PaintLayers also uses the frame's left edge when it prints.
    PreviewFrame = PreviewBox->geometry();
    Printing = false;
    // A box raised here waits until the paint is over.
    PaintReport report;
    const double position = Trackbar->value();
    const auto [widthTenths, heightTenths] = PaperTenths();
    const std::optional<float> scale =
        PreviewPageScale(ScaleLookup(ScaleTable::PreviewPageScale, position, report), widthTenths,
                         heightTenths, Portrait->isChecked());
    // Looked up even when there is no page scale, so that a message from the table still reaches
    // the user.
    PreviewSizeFactor = ScaleLookup(ScaleTable::PreviewSizeFactor, position, report);
    ReadMargins();
    if (scale) {
        CurrentPageScale = *scale;
        // The bricks are painted on the dialog itself. Child controls are drawn after it, so they
        // cover any brick that reaches them.
        QPainter painter(this);
        // Nothing clips the preview to its frame; the frame only marks the page.
        painter.translate(PreviewFrame.topLeft());
        PaintLayers(painter, PreviewSizeFactor, report);
    }
    // The window system repaints the same preview whenever it is uncovered,
    // even by the box itself: its message is given once until it changes.
    if (!report.Messages.empty() && !PreviewReported) {
        // Set before the box is queued, so that a repaint the box causes finds it already set.
        PreviewReported = true;
        ShowDeferred(report.Messages);
    }
}

// A modal box runs its own event loop, which must not happen inside a paint. The messages are
// captured by value because the report in paintEvent is gone by the time the queued call runs, and
// the call is dropped if the dialog is destroyed first.
void CPrintDlg::ShowDeferred(const std::vector<PaintMessage>& messages)
{
    QMetaObject::invokeMethod(
        this, [this, messages] { ShowPaintMessages(messages, UserPrompts); }, Qt::QueuedConnection);
}

// Prints one page at the slider's current step. CurrentPageScale is lent to the print for its
// duration, since PaintLayers reads it from there.
void CPrintDlg::OnPrint()
{
    PaintReport report;
    Printing = true;
    CurrentPageScale = ScaleLookup(ScaleTable::PrintPageScale, Trackbar->value(), report);
    // Runs on every way out, including the early returns for a missing printer or paper size. It
    // is declared after `report`, so it is destroyed first and the messages still exist when it
    // shows them.
    const auto finish = qScopeGuard([this, &report] {
        Printing = false;
        CurrentPageScale = 0.25f;
        // The page is done: its messages are shown.
        ShowPaintMessages(report.Messages, UserPrompts);
    });
    if (PrinterList->currentIndex() < 0)
        return;

    PrinterSystem::PageRequest request;
    request.Printer = PrinterList->currentText();
    if (CustomSize->isChecked()) {
        const long long width = EditDecimal(*CustomWidth);
        const long long height = EditDecimal(*CustomHeight);
        // A paper without a size cannot be printed on.
        if (width <= 0 || height <= 0)
            return;
        request.Paper = QPageSize(QSizeF(double(width), double(height)), QPageSize::Millimeter, QString(),
                                  QPageSize::ExactMatch);
    } else {
        // From a table row back to an entry number: row 8 is entry 9.
        request.Paper = PageSizeOfEntry(PaperIndex + 1);
    }
    request.Orientation = Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    PrintSizeFactor = ScaleLookup(ScaleTable::PrintSizeFactor, Trackbar->value(), report);

    // The callback holds `report` by reference and the guard shows its messages on return, so this
    // relies on PrintPage painting before it returns.
    Printers.PrintPage(request, [&](QPainter& surface) {
        // The bricks sit where the last preview paint placed its frame.
        PaintLayers(surface, PrintSizeFactor, report);
    });
}

void CPrintDlg::done(int result)
{
    // OK, Cancel, Esc and the window's close box all end here; only the
    // first closes, so the redraw is posted once.
    if (Closed)
        return;
    // Set before QDialog::done, whose signals could lead back here. It is not reset in this
    // function, so a dialog object closes only once.
    Closed = true;
    Dimensions->clear();
    // Copied to a local because slots run by QDialog::done may destroy the dialog, and its member
    // with it. The check below matters too: calling an empty std::function throws.
    const std::function<void()> postRedraw = PostRedraw;
    QDialog::done(result);
    if (postRedraw)
        postRedraw();
}
