// Exit's questions: save questions for unsaved drawings, else the warning.

#include "app/ExitQuestions.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "platform/Prompts.h"
#include "view/CPlintharView.h"

#include <algorithm>

namespace {

// Decides whether the program may close, in two passes over the windows: a search for any modified
// document picks between save questions and the single warning, and a final pass marks the windows
// as asked. Both work on each child's SaveQuestionAnswered flag.
bool HasUnsavedChanges(const CChildFrame* child) { return child->View()->State().Document.IsModified(); }

// The save questions stand in for the warning: each has its own Cancel.
bool AskToSaveEach(const QList<CChildFrame*>& children, const std::function<void(CChildFrame*)>& show)
{
    for (CChildFrame* child : children) {
        if (!HasUnsavedChanges(child))
            continue;
        show(child);
        if (!child->View()->QuerySave()) {
            // Clears the flags of windows answered before the Cancel: if A is answered and B
            // cancelled, A must ask again too.
            for (CChildFrame* asked : children)
                asked->SaveQuestionAnswered = false;
            return false;
        }
        child->SaveQuestionAnswered = true;
    }
    return true;
}

} // namespace

bool AskBeforeExit(Prompts& prompts, const QList<CChildFrame*>& children,
                   const std::function<void(CChildFrame*)>& show)
{
    if (std::any_of(children.begin(), children.end(), HasUnsavedChanges)) {
        if (!AskToSaveEach(children, show))
            return false;
    } else {
        const PromptAnswer answer = prompts.Show(CMainFrame::ExitQuestion(), PromptButtons::OkCancel, PromptIcon::None);
        if (answer != PromptAnswer::Ok)
            return false;
    }
    // Reaches the unmodified windows too, which AskToSaveEach skips.
    for (CChildFrame* child : children)
        child->SaveQuestionAnswered = true;
    return true;
}
