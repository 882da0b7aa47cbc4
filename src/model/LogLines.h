#pragma once
// The lines of a view's debug log: the 9 newest texts, oldest first.

#include <QStringList>
#include <functional>

class LogLines {
public:
    static constexpr int MaxLines = 9;

    // Drops the oldest lines while more than 8 are held, then appends `text` unchanged.
    void AppendToLog(const QString& text);
    // Appends without trimming first, so the log may hold one line more until
    // the next AppendToLog.
    void AppendUntrimmed(const QString& text);
    // The "new" and "delete" buttons of the log window.
    void Add(const QString& text) { AppendToLog(text); }
    void RemoveAt(int index);
    // A line edited by hand in the log window.
    void SetAt(int index, const QString& text);

    const QStringList& Lines() const { return Texts; }

    // Called after every change, so that a window can show the lines.
    std::function<void()> OnChanged;

private:
    QStringList Texts;
};
