#pragma once
// A folder for the files only the user may read (the recovery files, the
// saves' backups, damaged recovery files kept aside).

#include <QString>

// Makes `folder` with mode 0700, or sets that mode on the folder that is there.
// A folder that is a symbolic link is the link's target's owner's to set: it is
// used as it is when private (the user's, closed to everyone else) and refused
// otherwise, with the reason in `refusal`. False when it cannot be used.
bool MakePrivateFolder(const QString& folder, QString* refusal = nullptr);
