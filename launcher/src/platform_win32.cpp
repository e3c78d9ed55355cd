// Windows side of the platform layer. Every call goes through the wide-character API:
// strings arrive as UTF-8 and are converted at the call, so a user folder such as
// C:\Users\Ayşe Öğretmen works whatever the system's ANSI code page is.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform.h"
#include "win_quote.h"

namespace plat {
namespace {

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string narrow(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
    return s;
}

std::wstring envW(const wchar_t* name) {
    std::wstring v(256, L'\0');
    for (;;) {
        DWORD n = GetEnvironmentVariableW(name, v.data(), static_cast<DWORD>(v.size()));
        if (n == 0) return {};  // unset, or set to the empty string
        if (n < v.size()) {
            v.resize(n);
            return v;
        }
        v.resize(n);  // n is the size needed, terminator included
    }
}

std::wstring systemDir() {
    wchar_t buf[MAX_PATH];
    UINT n = GetSystemDirectoryW(buf, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return L"C:\\Windows\\System32";
    return std::wstring(buf, n);
}

std::string lastErrorText(DWORD code) {
    wchar_t* buf = nullptr;
    DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::wstring text = n ? std::wstring(buf, n) : std::wstring();
    if (buf) LocalFree(buf);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    std::string out = narrow(text);
    if (!out.empty()) out += " ";
    return out + "(hata " + std::to_string(code) + ")";
}

// A GUI program has no console, but a caller that captures our output hands us pipe or file
// handles, and the self-test and server-only modes print there. The C runtime would turn
// each "\n" into "\r\n" on them; callers expect the same bytes as on Linux.
struct BinaryStdStreams {
    BinaryStdStreams() {
        const DWORD ids[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
        FILE* const streams[] = {stdout, stderr};
        for (int i = 0; i < 2; ++i) {
            HANDLE h = GetStdHandle(ids[i]);
            // Without a handle the runtime has no descriptor to switch, and asking would trip
            // its invalid-parameter check.
            if (h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN)
                continue;
            std::fflush(streams[i]);
            _setmode(_fileno(streams[i]), _O_BINARY);
        }
    }
};
const BinaryStdStreams binaryStdStreams;

// Held for the life of the process; Windows releases it when the process ends.
HANDLE instanceMutex = nullptr;

}  // namespace

void hideConsole() {
    HWND w = GetConsoleWindow();
    if (w) ShowWindow(w, SW_HIDE);
}

std::string env(const char* name) { return narrow(envW(wide(name).c_str())); }

std::string localAppData() { return env("LOCALAPPDATA"); }

std::string tempDir() {
    wchar_t buf[MAX_PATH + 2];
    DWORD n = GetTempPathW(MAX_PATH + 2, buf);
    if (n == 0 || n > MAX_PATH + 1) return narrow(envW(L"TEMP"));
    std::wstring p(buf, n);
    // GetTempPathW ends with a separator; the callers join their own.
    if (p.size() > 3 && p.back() == L'\\') p.pop_back();
    return narrow(p);
}

bool singleInstance() {
    SetLastError(0);
    instanceMutex = CreateMutexW(nullptr, FALSE, L"Local\\Belgrin.Pelmira.Baslatici");
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

std::tm localTime(std::time_t t) {
    std::tm out{};
    localtime_s(&out, &t);
    return out;
}

int processId() { return static_cast<int>(GetCurrentProcessId()); }

std::vector<std::string> browserCandidates() {
    std::vector<std::string> out;
    auto add = [&out](const wchar_t* var, const char* tail) {
        std::string base = narrow(envW(var));
        if (base.empty()) return;
        if (base.back() != '\\' && base.back() != '/') base += '\\';
        out.push_back(base + tail);
    };
    for (const wchar_t* v : {L"ProgramFiles(x86)", L"ProgramFiles", L"LOCALAPPDATA"})
        add(v, "Microsoft\\Edge\\Application\\msedge.exe");
    for (const wchar_t* v : {L"ProgramFiles", L"ProgramFiles(x86)", L"LOCALAPPDATA"})
        add(v, "Google\\Chrome\\Application\\chrome.exe");
    return out;
}

bool startDetached(const std::string& exe, const std::vector<std::string>& args, std::string* err) {
    std::wstring app = wide(exe);
    std::vector<std::wstring> wargs;
    wargs.reserve(args.size());
    for (const auto& a : args) wargs.push_back(wide(a));
    std::wstring line = commandLine(app, wargs);
    if (line.empty()) {
        if (err) *err = "geçersiz program yolu: " + exe;
        return false;
    }
    // CreateProcessW may write into the command line, so it gets a private copy.
    std::vector<wchar_t> buf(line.begin(), line.end());
    buf.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // The program is named explicitly, so no search path is consulted, and our handles
    // (the log, captured output) are not passed on.
    if (!CreateProcessW(app.c_str(), buf.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
        if (err) *err = lastErrorText(GetLastError());
        return false;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

void openDefault(const std::string& url) {
    // rundll32 is taken from the system folder by its full path: a rundll32.exe lying in the
    // current or program folder is never started instead.
    std::string rundll = narrow(systemDir()) + "\\rundll32.exe";
    std::string ignored;
    startDetached(rundll, {"url.dll,FileProtocolHandler", url}, &ignored);
}

bool profileInUse(const std::string& profileDir) {
    std::wstring lock = wide(profileDir);
    if (!lock.empty() && lock.back() != L'\\' && lock.back() != L'/') lock += L'\\';
    lock += L"lockfile";
    if (GetFileAttributesW(lock.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    // The browser keeps the file open without sharing write access while a window of the
    // profile is open; a file left behind by a crash opens fine and is stale.
    HANDLE h =
        CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return true;
    CloseHandle(h);
    return false;
}

void msgBox(const std::string& text) {
    MessageBoxW(nullptr, wide(text).c_str(), L"Belgrin", MB_OK | MB_ICONERROR);
}

static FsError fsError(DWORD e) {
    switch (e) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return FsError::missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return FsError::denied;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_CANT_RESOLVE_FILENAME:
            return FsError::unusable;
        default:
            return FsError::other;
    }
}

// FILETIME counts 100 ns steps from 1601.
static std::int64_t unixNs(FILETIME t) {
    std::int64_t ticks = (static_cast<std::int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    return (ticks - 116444736000000000LL) * 100;
}

static void fromAttributes(DWORD attr, DWORD sizeHigh, DWORD sizeLow, FILETIME written,
                           bool followLink, FileInfo& out) {
    if (!followLink && (attr & FILE_ATTRIBUTE_REPARSE_POINT))
        out.type = FileInfo::Type::link;
    else if (attr & FILE_ATTRIBUTE_DIRECTORY)
        out.type = FileInfo::Type::directory;
    else if (attr & FILE_ATTRIBUTE_DEVICE)
        out.type = FileInfo::Type::other;
    else
        out.type = FileInfo::Type::regular;
    out.size = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
    out.mtimeNs = unixNs(written);
}

static HANDLE openForReading(const std::string& path, bool folderToo) {
    return CreateFileW(wide(path).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING,
                       folderToo ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL, nullptr);
}

FsError fileInfo(const std::string& path, bool followLink, FileInfo& out) {
    if (!followLink) {
        WIN32_FILE_ATTRIBUTE_DATA a;
        if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &a))
            return fsError(GetLastError());
        fromAttributes(a.dwFileAttributes, a.nFileSizeHigh, a.nFileSizeLow, a.ftLastWriteTime,
                       false, out);
        return FsError::none;
    }
    HANDLE h = openForReading(path, true);
    if (h == INVALID_HANDLE_VALUE) return fsError(GetLastError());
    BY_HANDLE_FILE_INFORMATION i;
    BOOL ok = GetFileInformationByHandle(h, &i);
    DWORD e = GetLastError();
    CloseHandle(h);
    if (!ok) return fsError(e);
    fromAttributes(i.dwFileAttributes, i.nFileSizeHigh, i.nFileSizeLow, i.ftLastWriteTime, true,
                   out);
    return FsError::none;
}

namespace {
class WinInput : public InputFile {
  public:
    WinInput(HANDLE h, const FileInfo& info) : h_(h), info_(info) {}
    ~WinInput() override { CloseHandle(h_); }
    std::uint64_t size() const override { return info_.size; }
    std::int64_t mtimeNs() const override { return info_.mtimeNs; }
    std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) override {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        DWORD want = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
        if (ReadFile(h_, buf, want, &got, &at)) return got;
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    }

  private:
    HANDLE h_;
    FileInfo info_;
};
}  // namespace

std::unique_ptr<InputFile> openInput(const std::string& path, FsError* err) {
    HANDLE h = openForReading(path, false);
    if (h == INVALID_HANDLE_VALUE) {
        if (err) *err = fsError(GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION i;
    FileInfo info;
    if (!GetFileInformationByHandle(h, &i) || GetFileType(h) != FILE_TYPE_DISK ||
        (fromAttributes(i.dwFileAttributes, i.nFileSizeHigh, i.nFileSizeLow, i.ftLastWriteTime,
                        true, info),
         info.type != FileInfo::Type::regular)) {
        CloseHandle(h);
        if (err) *err = FsError::missing;
        return nullptr;
    }
    if (err) *err = FsError::none;
    return std::make_unique<WinInput>(h, info);
}

std::unique_ptr<InputFile> openUnlinked(const std::string& path, FileInfo& info, FsError* err) {
    FsError e = fileInfo(path, false, info);
    if (e == FsError::none && info.type == FileInfo::Type::link) e = FsError::unusable;
    if (e != FsError::none || info.type != FileInfo::Type::regular) {
        if (err) *err = e;
        return nullptr;
    }
    return openInput(path, err);
}

}  // namespace plat
