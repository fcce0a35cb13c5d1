#pragma once
// The till's three settings files beside the executable, the settings held in the database,
// and the two plain-text logs. A look-up reads its file again only when the file has changed
// since (platform/IniFile.h): companion programs write the mailbox sections while the till runs,
// and their change is seen at the next look-up.

#include <QString>

QString ReadIniValue(const QString& Section, const QString& Key);
void WriteIniValue(const QString& Section, const QString& Key, const QString& Value);
QString ReadProgramIniValue(const QString& Section, const QString& Key);
void WriteProgramIniValue(const QString& Section, const QString& Key, const QString& Value);
QString ReadReklamIniValue(const QString& Section, const QString& Key);
void WriteReklamIniValue(const QString& Section, const QString& Key, const QString& Value);

// "SP_SETTINGS_LIST;1" on connDB; "" when there is no row. Database errors pass to the caller.
QString ReadDBSetting(const QString& Name);

// "Log.Txt", only with [SETTINGS] LOG = "1"; never raises.
void WriteLog(const QString& Text);
// "Zentoria_log.txt", always; a file error raises std::runtime_error.
void AppendProgramLog(const QString& Text);
// A device's log, "LOGS/" + Prefix + the time in FileStamp's format + "_LOG.TXT" beside the
// executable: a line "dd.MM.yyyy hh:mm:ss -> " + Data, CR LF; never raises.
void AppendDeviceLog(const QString& Prefix, const QString& FileStamp, const QString& Data);

inline constexpr const char* ZentoriaIni = "Zentoria.ini";
inline constexpr const char* ProgramIni = "Program.ini";
inline constexpr const char* ReklamIni = "Reklam.ini";
