// Building, placing and reading the choosers' shared controls.

#include "dialogs/ChooserControls.h"

#include "dialogs/NumberBox.h"
#include "dialogs/SpinArrows.h"
#include "dialogs/TemplateUnits.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

QRect DialogUnits(int x, int y, int width, int height)
{
    // An average character of 6 by 13 pixels makes 40 by 80 units come out as 60 by 130 pixels.
    static constexpr TemplateUnits units(6, 13);
    return units.Rect(x, y, width, height);
}

void SetUpChooserFrame(QDialog& dialog, const QString& caption, int width, int height)
{
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    // This replaces the whole set of flags, so Qt::Dialog has to be named again. Qt hides a
    // visible window when its flags change, so the frame is set up before the dialog is shown.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    // AddStaticText measures its text when the label is made, so the font must be in place before
    // the first label is added.
    dialog.setFont(QFont("MS Shell Dlg", 8));
    dialog.setFixedSize(DialogUnits(0, 0, width, height).size());
}

// The rectangle goes to setGeometry unconverted, here and in the other Add functions, so it must
// already be in pixels, as DialogUnits returns it.
QLabel* AddStaticText(QDialog& dialog, const QString& text, QRect units)
{
    auto* label = new QLabel(text, &dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The substitute fonts run wider than the one the layout was made for:
    // widen the text rather than cut its lines short.
    label->setGeometry(QRect(units.topLeft(), units.size().expandedTo(label->sizeHint())));
    return label;
}

QLineEdit* AddNumberEdit(QDialog& dialog, QRect units)
{
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("numberEdit");
    edit->setAlignment(Qt::AlignCenter);
    // The validator limits typing but not length, so a reader must still cope with an empty box or
    // a number too big for 32 bits.
    AcceptDigitsOnly(*edit);
    edit->setGeometry(units);
    return edit;
}

SpinArrows* AddSpin(QDialog& dialog, QRect units)
{
    auto* spin = new SpinArrows(&dialog);
    spin->setGeometry(units);
    return spin;
}

QListWidget* AddFactsList(QDialog& dialog, QRect units)
{
    auto* list = new QListWidget(&dialog);
    list->setObjectName("factsList");
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(units);
    return list;
}

void AddOkCancel(QDialog& dialog, QRect okUnits, QRect cancelUnits)
{
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    ok->setGeometry(okUnits);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* cancel = new QPushButton("Cancel", &dialog);
    cancel->setObjectName("cancelButton");
    cancel->setGeometry(cancelUnits);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

std::int32_t StepUpUnbounded(std::int32_t value)
{
    // Tested before adding, because signed overflow is undefined: 2147483647 stays as it is.
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

std::int32_t StepDownToZero(std::int32_t value)
{
    // A negative value also lands on 0: both 1 and -5 give 0.
    return value > 0 ? value - 1 : 0;
}

QStringList StyleFactLines(const BrickStyle& style)
{
    // Each number line ends in two blanks.
    return {style.Name, QString("Width %1  ").arg(style.Width),
            QString("Length %1  ").arg(style.Length), QString("Height %1  ").arg(style.Height)};
}

void SetListLines(QListWidget& list, const QStringList& lines)
{
    // Without the clear, the old lines would be pushed down below the new ones.
    list.clear();
    for (int i = 0; i < lines.size(); ++i)
        list.insertItem(i, lines[i]);
}

QStringList ListLines(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

void ListStyleFacts(QListWidget& list, const BrickStyleList& styles, std::int32_t id)
{
    if (const BrickStyle* style = styles.Find(id))
        SetListLines(list, StyleFactLines(*style));
}
