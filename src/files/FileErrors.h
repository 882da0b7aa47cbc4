#pragma once
// The words for a file that could not be opened, read or written: its path as
// it was given and the system's own reason, so that a person can tell a full
// disk from a locked folder or a name too long.

#include <QString>

// The system's text for an errno value: "Permission denied".
QString SystemReason(int error);

// Why `path` is no regular file to read: the system's reason when it cannot
// be looked at, else what is there instead.
QString NotRegularFileReason(const QString& path);

// A message whose words are fixed, with the path and the reason after it on
// its last line: "Error: failed to open the file /home/ann/wall.txt: Permission denied".
QString WithPathAndReason(const QString& text, const QString& path, const QString& reason);

// "Cannot write /home/ann/wall.txt: No space left on device", for the debug
// log and the status bar beside a box whose words stay as they are.
QString CannotText(const char* verb, const QString& path, const QString& reason);
