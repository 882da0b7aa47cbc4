#pragma once
// Where copied text goes: the system clipboard, or a stand-in in tests.

#include <QString>

class ClipboardText {
public:
    virtual ~ClipboardText();
    // Puts `text` on the clipboard as Unicode text; false when the clipboard
    // does not hold it afterwards.
    virtual bool Place(const QString& text) = 0;
};

// The application's clipboard. Qt gives no open, empty or close step that can
// fail, so the text is read back: a clipboard that does not hold it failed.
class SystemClipboard final : public ClipboardText {
public:
    bool Place(const QString& text) override;
};
