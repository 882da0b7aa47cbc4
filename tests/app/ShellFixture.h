#pragma once
// A real application object and main frame answered by scripted prompts and a
// scripted file chooser, with fresh settings for every test.

#include "app/AppSettings.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CPlintharApp.h"
#include "app/FrameMenus.h"
#include "view/CPlintharView.h"
#include "platform/FileChooser.h"
#include "print/platform/PrinterSystem.h"
#include "platform/StreamPrompts.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class ScriptedChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode mode, const QString& currentPath) override
    {
        Calls.append({mode, currentPath});
        return Answers.isEmpty() ? QString() : Answers.takeFirst();
    }
    struct Call {
        FileChooserMode Mode;
        QString Path;
    };
    QList<Call> Calls;
    QStringList Answers;
};

inline void ClearShellSettings() { ShellSettings().clear(); }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { ClearShellSettings(); }
    void TearDown() override { App.reset(); }

    // Starts the program as its command line would, and makes the frame active
    // so that its shortcuts take their keys.
    CMainFrame& Start(const std::optional<QString>& drawing = std::nullopt)
    {
        App = std::make_unique<CPlintharApp>(&Answers, &Files, &Printers);
        EXPECT_TRUE(App->InitInstance(drawing));
        CMainFrame& frame = *App->MainFrame();
        frame.activateWindow();
        QApplication::setActiveWindow(&frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        return frame;
    }
    // Ends the run as the window system would: close with OK, then destroy.
    void Restart()
    {
        Answers.Answers = {PromptAnswer::Ok};
        App->MainFrame()->close();
        App.reset();
    }

    RecordingPrompts Answers;
    ScriptedChooser Files;
    // No random click of a shell test reaches a real print queue.
    NoPrinterSystem Printers;
    std::unique_ptr<CPlintharApp> App;
};

// The entries of `menu` as text: "-" for a separator, ">" before a popup title;
// entries the personalised menu hides are listed only when `hidden` is set.
inline QStringList Describe(const QMenu& menu, bool hidden)
{
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String("expand"))
            continue;
        const bool personalisedAway = action->property("personalisedHidden").toBool();
        if (!action->isVisible() && !(hidden && personalisedAway))
            continue;
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << QLatin1Char('>') + action->text();
        else
            lines << action->text();
    }
    return lines;
}

// A started main window with its first drawing window, driven as a user
// drives it: clicks on the view, keys through the frame's window (so its
// accelerators come first), menu entries.
class DrawingWindowTest : public ShellTest {
public:
    void SetUp() override
    {
        ShellTest::SetUp();
        Frame = &Start(StartWith);
        View().setFocus();
        Settle();
    }

    CPlintharView& View() { return *Frame->ActiveView(); }
    SharedSettings& Settings() { return View().Settings(); }
    // Lets posted commands and paints run.
    void Settle()
    {
        for (int i = 0; i < SettleRounds; ++i)
            QCoreApplication::processEvents();
    }
    void Click(QPoint at)
    {
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Frame->windowHandle(), key, modifiers);
        Settle();
    }
    void Type(char c)
    {
        QTest::keyClick(Frame->windowHandle(), c);
        Settle();
    }
    QAction* MenuAction(CommandId id)
    {
        for (const FrameMenus::Entry& entry : Frame->Menus().Entries())
            if (entry.Id == id)
                return entry.Action;
        return nullptr;
    }

    CMainFrame* Frame = nullptr;
    int SettleRounds = 5;
    // The drawing named on the command line, if any; set before SetUp.
    std::optional<QString> StartWith;
};

