/*
 * Holds the log texts and calls OnChanged after a change has been made, so the listener reads the
 * new lines. Calls that change nothing do not notify.
 */
#include "model/LogLines.h"

void LogLines::AppendToLog(const QString& text)
{
    // Makes room before appending: 9 lines drop to 8, and 10 left by AppendUntrimmed lose two.
    while (Texts.size() > MaxLines - 1)
        Texts.removeFirst();
    Texts.append(text);
    // Calling an empty std::function throws, so a log without a listener skips it.
    if (OnChanged)
        OnChanged();
}

void LogLines::RemoveAt(int index)
{
    if (index < 0 || index >= Texts.size())
        return;
    Texts.removeAt(index);
    if (OnChanged)
        OnChanged();
}

void LogLines::AppendUntrimmed(const QString& text)
{
    Texts.append(text);
    if (OnChanged)
        OnChanged();
}

void LogLines::SetAt(int index, const QString& text)
{
    if (index < 0 || index >= Texts.size() || Texts[index] == text)
        return;
    Texts[index] = text;
    if (OnChanged)
        OnChanged();
}
