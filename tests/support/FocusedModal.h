#pragma once
// The modal dialog a test may type into: the active modal widget, of type T,
// shown, the active window and holding the focus. Keys typed before that, on
// a busy machine, go to whatever window is under it.

#include <QApplication>
#include <QWidget>

template <typename T>
T* FocusedModal()
{
    T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    const QWidget* focus = QApplication::focusWidget();
    if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog || !focus ||
        !dialog->isAncestorOf(focus))
        return nullptr;
    return dialog;
}
