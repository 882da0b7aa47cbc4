// Which environments leave the editor no display to open before Qt tries one.

#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// Each pointer keeps two states apart: nullptr leaves the variable out of the environment, while
// "" inserts it with an empty value. The first two rows expect the same answer for both.
struct EnvironmentCase {
    const char* Platform; // QT_QPA_PLATFORM, nullptr for unset
    const char* Display;
    const char* Wayland;
    bool NoDisplay;
};

TEST(DisplayCheck, NoDisplayIsToldOnlyForTheX11PlatformWithNothingNamed)
{
    // The xcb:nograb row pins that options after the colon still count as the xcb platform, so
    // with no display named the answer stays true.
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, true},
        {"", "", "", true},
        {"xcb", nullptr, nullptr, true},
        {"xcb:nograb", nullptr, nullptr, true},
        {nullptr, ":0", nullptr, false},
        {nullptr, nullptr, "wayland-0", false},
        {"xcb", ":1", nullptr, false},
        // Platforms that need no display, or whose failure Qt reports itself.
        {"offscreen", nullptr, nullptr, false},
        {"minimal", nullptr, nullptr, false},
        {"wayland", nullptr, nullptr, false},
    };
    for (const EnvironmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Platform ? c.Platform : "(unset)") << " DISPLAY="
                                        << (c.Display ? c.Display : "(unset)") << " WAYLAND_DISPLAY="
                                        << (c.Wayland ? c.Wayland : "(unset)"));
        // Built empty for each row, so neither the DISPLAY of the machine running the test nor a
        // value from an earlier row can sway the result.
        QProcessEnvironment environment;
        if (c.Platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.Platform));
        if (c.Display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.Display));
        if (c.Wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.Wayland));
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the trace above
        // tells which row failed.
        EXPECT_EQ(NoDisplayNamed(environment), c.NoDisplay);
    }
}

} // namespace
