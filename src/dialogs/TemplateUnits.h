#pragma once
// Dialog-template units: a quarter of a base character width across, an
// eighth of a base line height down. The base is measured on the dialog's own
// font, or fixed where a dialog's layout was made for one size.

#include <QFont>
#include <QRect>

class TemplateUnits {
public:
    // Measured on `font`; pixels rounded to the nearest, as the platform does.
    explicit TemplateUnits(const QFont& font);
    // `baseX` pixels per 4 units across and `baseY` per 8 down; pixels cut toward zero.
    constexpr TemplateUnits(int baseX, int baseY) : BaseX(baseX), BaseY(baseY), Nearest(false) {}

    QRect Rect(int x, int y, int width, int height) const;
    QRect Rect(const QRect& units) const { return Rect(units.x(), units.y(), units.width(), units.height()); }
    QPoint Point(int x, int y) const { return Rect(x, y, 0, 0).topLeft(); }
    QSize Size(int width, int height) const { return Rect(0, 0, width, height).size(); }

private:
    int Scaled(int units, int base, int divisor) const;

    int BaseX;
    int BaseY;
    bool Nearest;
};
