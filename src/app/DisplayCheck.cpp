// Whether the editor has a display to open, and the way out when it has none.

#include "app/DisplayCheck.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler PreviousHandler = nullptr;

void ExitOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's own words on a failed platform talk of reinstalling; ours say what to do.
    if (type == QtFatalMsg && message.contains(QLatin1StringView("platform plugin"))) {
        const QByteArray text = NoDisplayMessage().toLocal8Bit();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    PreviousHandler(type, context, message);
}

} // namespace

QString NoDisplayMessage()
{
    return QStringLiteral("plinthar: cannot open the display; use --render or --count without one\n");
}

bool NoDisplayNamed(const QProcessEnvironment& environment)
{
    // "xcb:option=value" passes options to the X11 platform.
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM")).section(QLatin1Char(':'), 0, 0);
    if (!platform.isEmpty() && platform != QLatin1StringView("xcb"))
        return false;
    return environment.value(QStringLiteral("DISPLAY")).isEmpty() &&
           environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

NoDisplayGuard::NoDisplayGuard() { PreviousHandler = qInstallMessageHandler(ExitOnPlatformFailure); }

NoDisplayGuard::~NoDisplayGuard() { qInstallMessageHandler(PreviousHandler); }
