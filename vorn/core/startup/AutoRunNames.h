#pragma once
// The names under which the control centre finds its start configuration,
// its run-at-logon value, its uninstall entry and its service.

namespace vorn::core {

inline constexpr char startConfigFile[] = "./start_config.ini";
inline constexpr char startKey[] = "start";
// One name for writing, removing and looking up the run-at-logon value.
inline constexpr char runAtLogonName[] = "Vorn";
inline constexpr char runAtLogonKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char uninstallKey[] = "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char uninstallDisplayName[] = "Vorn";
inline constexpr char versionFile[] = "./config.xml";
inline constexpr char serviceName[] = "VornService";
inline constexpr char serviceProgram[] = "VornService/VornService.exe";

} // namespace vorn::core
