#pragma once
// Dialog-template units measured on the dialog's own font: a quarter of the
// font's average character width across, an eighth of its height down.

#include <QFont>
#include <QRect>

class TemplateUnits {
public:
    explicit TemplateUnits(const QFont& font);

    QRect Rect(int x, int y, int width, int height) const;
    QRect Rect(const QRect& units) const { return Rect(units.x(), units.y(), units.width(), units.height()); }
    QPoint Point(int x, int y) const { return Rect(x, y, 0, 0).topLeft(); }
    QSize Size(int width, int height) const { return Rect(0, 0, width, height).size(); }

private:
    int BaseX;
    int BaseY;
};
