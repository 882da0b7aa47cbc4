// The width dialogs' shared frame, edit, arrows and closing.

#include "dialogs/WidthDialog.h"

#include "dialogs/NumberBox.h"
#include "dialogs/SpinArrows.h"
#include "model/DecimalValue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

QFont WidthDialogFont()
{
    QFont font(QStringLiteral("Courier"), 12);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

std::int32_t WidthFromText(const QString& text)
{
    return DecimalValue(text);
}

std::int32_t SteppedWidth(std::int32_t value, int delta)
{
    if (delta == SpinArrows::UpDelta)
        return value == Int32Max ? value : value + 1;
    return value <= 1 ? 1 : value - 1;
}

WidthDialog::WidthDialog(const Layout& layout, QWidget* parent)
    : QDialog(parent), Measure(WidthDialogFont())
{
    // Modeless and self-deleting: the drawing stays usable while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(layout.Caption);
    // A caption and a fixed frame, but no system menu and so no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(WidthDialogFont());
    setFixedSize(Measure.Size(216, layout.Height));
    if (parent)
        move(parent->mapToGlobal(Measure.Point(100, 20)));

    auto* text = new QLabel(layout.Text, this);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(Measure.Rect(layout.TextUnits));

    NumberEdit = new QLineEdit(this);
    NumberEdit->setObjectName(QStringLiteral("numberEdit"));
    NumberEdit->setAlignment(Qt::AlignCenter);
    AcceptDigitsOnly(*NumberEdit);
    NumberEdit->setGeometry(Measure.Rect(31, 49, 43, 18));

    auto* spin = new SpinArrows(this);
    spin->setGeometry(Measure.Rect(80, 49, 21, 16));
    connect(spin, &SpinArrows::DeltaProposed, this, &WidthDialog::OnSpinDelta);

    QPushButton* ok = AddButton(QStringLiteral("OK"), "okButton", layout.OkUnits);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = AddButton(QStringLiteral("Cancel"), "cancelButton", layout.CancelUnits);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* WidthDialog::AddButton(const QString& text, const char* name, QRect units)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Measure.Rect(units));
    return button;
}

void WidthDialog::ShowValue(std::int32_t value)
{
    ShowNumber(*NumberEdit, value);
}

std::int32_t WidthDialog::EditValue() const
{
    return EditDecimal(*NumberEdit);
}

QString WidthDialog::EditText() const
{
    return NumberEdit->text();
}

void WidthDialog::OnSpinDelta(int delta)
{
    ShowValue(SteppedWidth(EditValue(), delta));
}

void WidthDialog::accept()
{
    if (Closed)
        return;
    Store();
    QDialog::accept();
}

void WidthDialog::done(int result)
{
    // OK, Cancel, Esc and a close from the window system all end here; only
    // the first closes, so the redraw is posted once.
    if (Closed)
        return;
    Closed = true;
    const std::function<void()> postRedraw = PostRedraw;
    // Hides the window and, through WA_DeleteOnClose, deletes the dialog
    // once control is back in the event loop.
    QDialog::done(result);
    if (postRedraw)
        postRedraw();
}
