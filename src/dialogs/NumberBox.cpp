// Making, reading and filling the dialogs' number boxes.

#include "dialogs/NumberBox.h"

#include "model/DecimalValue.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

void AcceptDigitsOnly(QLineEdit& box)
{
    box.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &box));
}

std::int32_t EditDecimal(const QLineEdit& box)
{
    return DecimalValue(box.text());
}

std::int32_t EditNumber(const QLineEdit& box)
{
    bool ok = false;
    const std::int32_t value = box.text().toInt(&ok);
    return ok ? value : 0;
}

double EditReal(const QLineEdit& box)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(box.text());
    if (!match.hasMatch())
        return 0;
    // Long runs of digits stay finite: a double holds far more than any paper.
    return std::clamp(match.captured(0).trimmed().toDouble(), -1e12, 1e12);
}

void ShowNumber(QLineEdit& box, std::int64_t value)
{
    box.setText(QString::number(value));
}
