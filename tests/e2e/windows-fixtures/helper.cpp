// Test helper for the Windows checks, run under Wine next to Belgrin-Pelmira.exe.
//
// Its role follows from its own file name:
//   msedge.exe, chrome.exe  stands in for the browser: writes the arguments it was given to
//                           <name>.args.txt beside itself, then holds the profile's lockfile
//                           the way a browser does for a few seconds and exits
//   rundll32.exe            stands in for the default-browser hand-off: writes its arguments
//   anything else           "run NAME=VALUE... -- program args..." starts the program with
//                           those environment changes (empty VALUE removes the variable),
//                           passes its own standard handles on, waits and returns its exit code;
//                           "closebox SECONDS" waits for a message box captioned "Belgrin",
//                           prints its text and style, and presses OK.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdio>
#include <string>
#include <vector>

#include "../../../launcher/src/win_quote.h"

namespace {

std::string utf8(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
    return s;
}

std::vector<std::wstring> arguments() {
    int n = 0;
    wchar_t** v = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::wstring> out(v, v + n);
    LocalFree(v);
    return out;
}

std::wstring ownPath() {
    std::wstring p(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, p.data(), static_cast<DWORD>(p.size()));
    p.resize(n);
    return p;
}

std::wstring lower(std::wstring s) {
    for (auto& c : s)
        if (c >= L'A' && c <= L'Z') c = c - L'A' + L'a';
    return s;
}

// One argument per line, UTF-8; a line feed inside an argument is written as \n.
void recordArguments(const std::wstring& self, const std::vector<std::wstring>& args) {
    std::string text;
    for (std::size_t i = 1; i < args.size(); ++i) {
        for (char c : utf8(args[i])) {
            if (c == '\n')
                text += "\\n";
            else
                text += c;
        }
        text += '\n';
    }
    // Written under a temporary name and renamed, so a reader never sees half a file.
    std::wstring tmp = self + L".args.tmp", done = self + L".args.txt";
    HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(h);
    MoveFileExW(tmp.c_str(), done.c_str(), MOVEFILE_REPLACE_EXISTING);
}

int fakeBrowser(const std::wstring& self, const std::vector<std::wstring>& args) {
    recordArguments(self, args);
    const std::wstring key = L"--user-data-dir=";
    for (const auto& a : args) {
        if (a.compare(0, key.size(), key) != 0) continue;
        std::wstring lock = a.substr(key.size()) + L"\\lockfile";
        // As a browser does: open for writing, others may only read, gone when closed.
        HANDLE h = CreateFileW(lock.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h == INVALID_HANDLE_VALUE) return 3;
        Sleep(8000);
        CloseHandle(h);
        return 0;
    }
    return 2;
}

int run(const std::vector<std::wstring>& args) {
    std::size_t i = 2;
    for (; i < args.size() && args[i] != L"--"; ++i) {
        auto eq = args[i].find(L'=', 1);
        if (eq == std::wstring::npos) return 120;
        std::wstring name = args[i].substr(0, eq), value = args[i].substr(eq + 1);
        SetEnvironmentVariableW(name.c_str(), value.empty() ? nullptr : value.c_str());
    }
    if (i + 1 >= args.size()) return 121;
    std::wstring exe = args[i + 1];
    std::vector<std::wstring> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 2, args.end());
    std::wstring line = plat::commandLine(exe, rest);
    std::vector<wchar_t> buf(line.begin(), line.end());
    buf.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), buf.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                        &pi))
        return 122;
    CloseHandle(pi.hThread);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}

int closeBox(const std::vector<std::wstring>& args) {
    int seconds = args.size() > 2 ? _wtoi(args[2].c_str()) : 30;
    for (int waited = 0; waited < seconds * 10; ++waited) {
        // #32770 is the window class of dialog boxes, message boxes included.
        HWND box = FindWindowW(L"#32770", L"Belgrin");
        if (box) {
            wchar_t text[2048] = {};
            // The message text is the dialog's static control with id 0xFFFF.
            GetDlgItemTextW(box, 0xFFFF, text, 2048);
            // An error icon and a single OK button: no Cancel (id 2) button is present.
            bool okOnly = GetDlgItem(box, IDOK) != nullptr && GetDlgItem(box, IDCANCEL) == nullptr;
            std::printf("%s\n%s\n", utf8(text).c_str(), okOnly ? "OK" : "not OK only");
            std::fflush(stdout);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
            return 0;
        }
        Sleep(100);
    }
    return 2;
}

}  // namespace

int wmain() {
    std::vector<std::wstring> args = arguments();
    std::wstring self = ownPath();
    std::wstring name = lower(self.substr(self.find_last_of(L"\\/") + 1));
    if (name == L"msedge.exe" || name == L"chrome.exe") return fakeBrowser(self, args);
    if (name == L"rundll32.exe") {
        recordArguments(self, args);
        return 0;
    }
    if (args.size() > 1 && args[1] == L"run") return run(args);
    if (args.size() > 1 && args[1] == L"closebox") return closeBox(args);
    std::fprintf(stderr, "usage: helper run NAME=VALUE... -- program args | closebox SECONDS\n");
    return 120;
}
