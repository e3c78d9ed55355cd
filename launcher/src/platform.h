// Everything the launcher needs from the operating system, behind one narrow interface.
// platform_win32.cpp is the product's home; platform_posix.cpp lets the launcher build, run
// and be tested on Linux with Chromium. All paths and texts are UTF-8 std::string; the
// Windows side converts to wide characters at the call, so Turkish letters in user folder
// names work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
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

// ---- files the content server reads (paths are UTF-8) ------------------------------------

enum class FsError {
    none,
    missing,   // not there, or a parent is not a folder
    denied,    // no permission
    unusable,  // a name too long or a loop of links: treated as missing
    other,
};

struct FileInfo {
    enum class Type { regular, directory, link, other } type = Type::other;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;  // modification time, nanoseconds since 1970
};

// One status call. With followLink false a link is reported as a link (lstat).
FsError fileInfo(const std::string& path, bool followLink, FileInfo& out);

// A regular file opened for reading at any offset; closed when destroyed.
class InputFile {
  public:
    virtual ~InputFile() = default;
    virtual std::uint64_t size() const = 0;
    virtual std::int64_t mtimeNs() const = 0;
    // Reads up to n bytes at offset: the count read (0 at the end), or -1 on an error.
    virtual std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) = 0;
};

// Opens a regular file; anything else (folder, device, pipe) is refused as missing.
std::unique_ptr<InputFile> openInput(const std::string& path, FsError* err);

// Opens a regular file whose own name is not a link (links above it are not looked at). When
// the name is there but is something else (a folder, a device, a pipe), nothing is opened,
// *err is none and info says what it is; a link, like any other failure, is an error.
std::unique_ptr<InputFile> openUnlinked(const std::string& path, FileInfo& info, FsError* err);

}  // namespace plat
