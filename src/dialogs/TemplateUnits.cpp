// The base units as the platform computes them for a dialog font, and the
// fixed ones.

#include "dialogs/TemplateUnits.h"

#include <QFontMetrics>

TemplateUnits::TemplateUnits(const QFont& font) : Nearest(true)
{
    const QFontMetrics metrics(font);
    // The average of the 52 letters, rounded, stands for the character width.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    BaseX = qMax(1, (letters / 26 + 1) / 2);
    BaseY = qMax(1, metrics.height());
}

int TemplateUnits::Scaled(int units, int base, int divisor) const
{
    return (units * base + (Nearest ? divisor / 2 : 0)) / divisor;
}

QRect TemplateUnits::Rect(int x, int y, int width, int height) const
{
    return QRect(Scaled(x, BaseX, 4), Scaled(y, BaseY, 8), Scaled(width, BaseX, 4),
                 Scaled(height, BaseY, 8));
}
