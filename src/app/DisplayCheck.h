#pragma once
// Whether the editor has a display to open, told before Qt would abort for
// want of one, and the message that says so.

#include <QProcessEnvironment>
#include <QString>

// "plinthar: cannot open the display; ..." and its line end.
QString NoDisplayMessage();

// True when the platform Qt is to use is the X11 one (chosen, or the one it
// picks by default) and neither X11 nor Wayland names a display.
bool NoDisplayNamed(const QProcessEnvironment& environment);

// While one lives, a platform that fails to start (a display named but not
// there, a plugin missing) prints NoDisplayMessage and ends the program with
// status 1 instead of aborting.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};
