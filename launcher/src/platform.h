// Everything the launcher needs from the operating system, behind one narrow interface.
// platform_win32.cpp is the product's home; platform_posix.cpp lets the launcher build, run
// and be tested on Linux with Chromium. All paths and texts are UTF-8 std::string; the
// Windows side converts to wide characters at the call, so Turkish letters in user folder
// names work.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace plat {

// Hides the console window when the process was given one (Windows); nothing elsewhere.
void hideConsole();

// Value of an environment variable, "" when unset.
std::string env(const char* name);

// Base folder for per-user program data: LOCALAPPDATA on Windows. On POSIX: LOCALAPPDATA
// when set, else the XDG data home ($XDG_DATA_HOME, else ~/.local/share). "" when none.
std::string localAppData();

// The system's temporary folder.
std::string tempDir();

// Takes the per-session single-instance lock and keeps it for the life of the process.
// True for the first instance; any failure other than "already held" also counts as first.
bool singleInstance();

int processId();

// Local calendar time of t (thread-safe; for the log's time stamps).
std::tm localTime(std::time_t t);

// Browser executables to try, in order of preference (Edge before Chrome).
std::vector<std::string> browserCandidates();

// Starts a program with an argument vector, never through a shell, without waiting for it.
// On failure returns false and puts a short reason in *err.
bool startDetached(const std::string& exe, const std::vector<std::string>& args, std::string* err);

// Hands a URL to the user's default browser (rundll32 url.dll,FileProtocolHandler on
// Windows, xdg-open on POSIX). Failures are ignored.
void openDefault(const std::string& url);

// True while a browser process holds the profile folder: Windows "lockfile" that cannot be
// opened for read and write; Chromium's "SingletonLock" on Linux.
bool profileInUse(const std::string& profileDir);

// Error message box captioned "Belgrin" (Windows MessageBoxW, style 0x10); on POSIX written
// to standard error. Waits until closed.
void msgBox(const std::string& text);

}  // namespace plat
