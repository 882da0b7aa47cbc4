#pragma once
// The one name a drawing's file is kept under (its window, the recent-file
// list, the recovery note): absolute, so that it names the same file from any
// folder the editor is started in later.

#include <QString>

// `path` made absolute against the current folder, its folders resolved
// through their links and "." and "..". The file's own name is kept as given,
// so a link opened stays the link (and the window's title its name). Empty
// stays empty.
QString AbsoluteFilePath(const QString& path);
