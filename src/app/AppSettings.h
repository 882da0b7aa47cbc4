#pragma once
// Where the shell keeps what outlives a run: the application look, the recent
// files, the workspace layout and the About box addresses.

#include <QSettings>
#include <QString>

inline constexpr char SettingsOrganization[] = "Local AppWizard-Generated Applications";
inline constexpr char SettingsApplication[] = "Plinthar";

// Every stored value lives under this one key; a fresh object per use keeps
// each reader in step with the last write.
inline QSettings ShellSettings()
{
    return QSettings(QString::fromLatin1(SettingsOrganization), QString::fromLatin1(SettingsApplication));
}
