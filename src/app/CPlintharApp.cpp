// Start-up of the editor.

#include "app/CPlintharApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/DialogFileChooser.h"
#include "app/DialogProgress.h"
#include "app/MessageBoxPrompts.h"
#include "files/RecoveryStore.h"
#include "model/Version.h"
#include "print/QtPrinterSystem.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

// Resources live in a static library: they must be registered by hand.
static void InitResources() { Q_INIT_RESOURCE(plinthar); }

// A null argument is replaced by a widget-based object that this class owns, while one passed in
// stays the caller's and must outlive this object. The rest of the class uses only the raw
// pointers, so it need not know which case applies. The resources are registered first because the
// icon path at the end is looked up in them.
CPlintharApp::CPlintharApp(Prompts* prompts, FileChooser* chooser, PrinterSystem* printers)
{
    InitResources();
    if (!prompts) {
        OwnPrompts = std::make_unique<MessageBoxPrompts>();
        prompts = OwnPrompts.get();
    }
    if (!chooser) {
        OwnChooser = std::make_unique<DialogFileChooser>();
        chooser = OwnChooser.get();
    }
    if (!printers) {
        OwnPrinters = std::make_unique<QtPrinterSystem>();
        printers = OwnPrinters.get();
    }
    UserPrompts = prompts;
    Chooser = chooser;
    Printers = printers;
    ReadProgress = std::make_unique<DialogProgress>();
    QApplication::setApplicationName(QStringLiteral("Plinthar"));
    // Window managers match the windows to the installed desktop entry by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plinthar.png")));
}

CPlintharApp::~CPlintharApp()
{
    // The drawing windows refer to the settings, prompts and recovery folder held here.
    Frame.reset();
}

bool CPlintharApp::InitInstance(const std::optional<QString>& drawing, bool show)
{
    Keeper = std::make_unique<RecoveryStore>(RecoveryStore::DefaultFolder());
    QString refused;
    // The reason is copied out before the store is destroyed. From here on a null Keeper means no
    // recovery: the frame gets a null pointer and OfferRecovery returns at once.
    if (!Keeper->Usable()) {
        refused = Keeper->Refusal();
        Keeper.reset();
    }
    Frame = std::make_unique<CMainFrame>(Shared, *UserPrompts, *Chooser, this);
    // These pointers must be set before the first window is opened below, since the frame hands
    // them to new drawing windows.
    Frame->Printers = Printers;
    ReadProgress->SetParent(Frame.get());
    Frame->ReadProgress = ReadProgress.get();
    Frame->Recovery = Keeper.get();
    // Only the widget versions take a parent, which is known only now that the frame exists. Other
    // implementations passed to the constructor are left as they are.
    if (auto* boxes = dynamic_cast<MessageBoxPrompts*>(UserPrompts))
        boxes->SetParent(Frame.get());
    if (auto* dialogs = dynamic_cast<DialogFileChooser*>(Chooser))
        dialogs->SetParent(Frame.get());
    Frame->RestoreWorkspace();
    if (show)
        Frame->show();
    if (drawing)
        Frame->OpenDrawing(*drawing);
    else
        Frame->NewDrawingWindow();
    // This comes after the first window, so recovered drawings are added beside it.
    OfferRecovery();
    // The editor works on without recovery files; the user hears why once.
    if (!refused.isEmpty())
        UserPrompts->Show(refused, PromptButtons::Ok, PromptIcon::Warning);
    return true;
}

QString CPlintharApp::RecoveryQuestion(int drawings)
{
    if (drawings == 1)
        return QStringLiteral("Plinthar closed without saving 1 drawing. Recover it?");
    return QStringLiteral("Plinthar closed without saving %1 drawings. Recover them?").arg(drawings);
}

QString CPlintharApp::DamagedRecoveryMessage(const RecoveryEntry& entry)
{
    // The first name that is not empty wins: the title, then the file name of the original path,
    // then that of the recovery file. With no title and the path "/tmp/b.txt" the message names
    // "b.txt".
    QString name = entry.Origin.Title;
    if (name.isEmpty() && !entry.Origin.Path.isEmpty())
        name = QFileInfo(entry.Origin.Path).fileName();
    if (name.isEmpty())
        name = QFileInfo(entry.DrawingFile).fileName();
    return QStringLiteral("%1 could not be recovered: its recovery file is damaged.").arg(name);
}

void CPlintharApp::OfferRecovery()
{
    if (!Keeper)
        return;
    // Claims taken here are held until ReleaseClaims at the end, which also runs when the list is
    // empty.
    const std::vector<RecoveryEntry> abandoned = Keeper->ClaimAbandoned();
    if (!abandoned.empty()) {
        const PromptAnswer answer = UserPrompts->Show(RecoveryQuestion(int(abandoned.size())),
                                                      PromptButtons::RecoverDiscard, PromptIcon::Question);
        // One answer covers the whole list, but each unreadable drawing raises its own question.
        // With three entries, Recover and a damaged second one, the first and third open and only
        // the second is asked about. An answer other than Recover or Discard leaves the entries
        // untouched.
        for (const RecoveryEntry& entry : abandoned) {
            if (answer == PromptAnswer::Recover) {
                if (Frame->OpenRecoveredDrawing(entry))
                    continue;
                // Said, and kept for a person to look at unless thrown away on purpose.
                if (UserPrompts->Show(DamagedRecoveryMessage(entry), PromptButtons::KeepAsideDiscard,
                                      PromptIcon::Warning)
                    == PromptAnswer::Discard)
                    Keeper->Discard(entry);
                else
                    Keeper->KeepAside(entry);
            } else if (answer == PromptAnswer::Discard)
                Keeper->Discard(entry);
        }
    }
    // What was neither recovered nor discarded is offered again next time.
    Keeper->ReleaseClaims();
}
