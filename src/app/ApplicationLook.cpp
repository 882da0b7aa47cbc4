// The application looks: Qt styles with palettes chosen to echo each look.

#include "app/ApplicationLook.h"
#include "app/AppSettings.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr char LookKey[] = "ApplicationLook";

// A light palette built from a window colour, a highlight and a text colour.
QPalette Shaded(QColor window, QColor highlight, QColor text = Qt::black, QColor base = Qt::white)
{
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window.lighter(110));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return palette;
}

QString Available(const QString& wanted)
{
    return QStyleFactory::keys().contains(wanted, Qt::CaseInsensitive) ? wanted : QStringLiteral("Fusion");
}

// A look's Qt style that brings the look's palette as its own. Set as the
// application palette instead, it would hand every widget a palette copy of
// its own, and the styles' pixmap cache, keyed by palette, would take a fresh
// picture of every button and frame of each dialog opened, until it is full.
class PaletteStyle final : public QProxyStyle {
public:
    PaletteStyle(QStyle* base, const QPalette& palette) : QProxyStyle(base), Palette(palette) {}

    using QProxyStyle::polish;
    void polish(QPalette& palette) override
    {
        QProxyStyle::polish(palette);
        // The look's colours over what the platform gives, as an application
        // palette would lie over it, yet inherited by every widget unchanged.
        QPalette looked = Palette.resolve(palette);
        looked.setResolveMask(0);
        palette = looked;
    }

    // Each dialog's standard buttons (OK, Cancel, Yes...) ask for their icon
    // anew; on desktops that show those icons every fresh icon's pictures took
    // new places in the pixmap cache, a few KB a dialog, until the cache was
    // full. One icon a standard picture, kept while the look lasts, is painted
    // from the same cached pictures every time.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(picture, option, widget);
        const int key = int(picture) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
        if (const auto kept = Icons.constFind(key); kept != Icons.constEnd())
            return *kept;
        const QIcon icon = QProxyStyle::standardIcon(picture, option, widget);
        Icons.insert(key, icon);
        return icon;
    }

private:
    QPalette Palette;
    // Bounded by the standard pictures there are, two directions each.
    mutable QHash<int, QIcon> Icons;
};

} // namespace

bool IsApplicationLook(int id)
{
    return id >= static_cast<int>(CommandId::LookWindows2000) &&
           id <= static_cast<int>(CommandId::LookOffice2007Aqua);
}

bool IsApplicationLook(CommandId id) { return IsApplicationLook(static_cast<int>(id)); }

LookStyle StyleOfLook(CommandId look)
{
    const QString windows = Available(QStringLiteral("Windows"));
    const QString fusion = QStringLiteral("Fusion");
    switch (look) {
    case CommandId::LookWindows2000:
        return {windows, Shaded(QColor(212, 208, 200), QColor(10, 36, 106))};
    case CommandId::LookOfficeXP:
        return {fusion, Shaded(QColor(219, 216, 209), QColor(182, 189, 210))};
    case CommandId::LookWindowsXP:
        return {windows, Shaded(QColor(236, 233, 216), QColor(49, 106, 197))};
    case CommandId::LookOffice2003:
        return {fusion, Shaded(QColor(196, 218, 250), QColor(255, 192, 111))};
    case CommandId::LookOffice2007Blue:
        return {fusion, Shaded(QColor(191, 219, 255), QColor(255, 213, 140), QColor(21, 66, 139))};
    case CommandId::LookOffice2007Black:
        return {fusion, Shaded(QColor(83, 83, 83), QColor(255, 200, 100), Qt::white, QColor(60, 60, 60))};
    case CommandId::LookOffice2007Silver:
        return {fusion, Shaded(QColor(208, 212, 221), QColor(255, 213, 140))};
    case CommandId::LookOffice2007Aqua:
        return {fusion, Shaded(QColor(196, 222, 230), QColor(91, 160, 190))};
    case CommandId::LookVS2005:
    default:
        return {fusion, Shaded(QColor(238, 237, 229), QColor(49, 106, 197))};
    }
}

void ApplyApplicationLook(CommandId look)
{
    const LookStyle style = StyleOfLook(look);
    QApplication::setStyle(new PaletteStyle(QStyleFactory::create(style.StyleName), style.Palette));
}

CommandId ReadApplicationLook()
{
    bool ok = false;
    const int stored = ShellSettings().value(LookKey, static_cast<int>(DefaultApplicationLook)).toInt(&ok);
    return ok && IsApplicationLook(stored) ? static_cast<CommandId>(stored) : DefaultApplicationLook;
}

void WriteApplicationLook(CommandId look)
{
    ShellSettings().setValue(LookKey, static_cast<int>(look));
}
