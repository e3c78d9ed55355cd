// POSIX side of the platform layer: lets the launcher run on Linux with Chromium.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform.h"

extern char** environ;

namespace plat {

void hideConsole() {}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string localAppData() {
    if (auto v = env("LOCALAPPDATA"); !v.empty()) return v;
    // The XDG data home survives reboots, unlike the temporary folder.
    if (auto v = env("XDG_DATA_HOME"); !v.empty() && v[0] == '/') return v;
    if (auto home = env("HOME"); !home.empty()) return home + "/.local/share";
    return "";
}

std::string tempDir() {
    auto v = env("TMPDIR");
    return v.empty() ? "/tmp" : v;
}

bool singleInstance() {
    // A lock file per user in the session's runtime folder; the lock lives as long as the
    // descriptor, which is never closed, so the kernel releases it when the process ends.
    std::string dir = env("XDG_RUNTIME_DIR");
    if (dir.empty()) dir = tempDir();
    std::string path = dir + "/Belgrin.Pelmira.Baslatici." + std::to_string(getuid()) + ".lock";
    static int fd = -1;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    bool held = errno == EWOULDBLOCK;
    if (held) {
        ::close(fd);
        fd = -1;
    }
    return !held;
}

int processId() { return static_cast<int>(getpid()); }

std::tm localTime(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

static bool executable(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
}

static void addFound(std::vector<std::string>& out, const char* name) {
    std::string path = env("PATH");
    std::size_t i = 0;
    while (i <= path.size()) {
        auto j = path.find(':', i);
        if (j == std::string::npos) j = path.size();
        std::string dir = path.substr(i, j - i);
        i = j + 1;
        if (dir.empty() || dir[0] != '/') continue;  // never a relative PATH entry
        std::string cand = dir + "/" + name;
        if (executable(cand)) {
            out.push_back(cand);
            return;
        }
    }
}

std::vector<std::string> browserCandidates() {
    std::vector<std::string> out;
    // Edge first, then Chrome, then Chromium: each by name on PATH, then at its usual place.
    for (const char* n : {"microsoft-edge", "microsoft-edge-stable"}) addFound(out, n);
    out.push_back("/opt/microsoft/msedge/msedge");
    for (const char* n : {"google-chrome", "google-chrome-stable"}) addFound(out, n);
    out.push_back("/opt/google/chrome/chrome");
    for (const char* n : {"chromium", "chromium-browser"}) addFound(out, n);
    out.push_back("/usr/bin/chromium");
    out.push_back("/usr/bin/chromium-browser");
    out.push_back("/snap/bin/chromium");
    return out;
}

static bool spawn(const std::string& exe, const std::vector<std::string>& args, bool searchPath,
                  std::string* err) {
    // Children are never waited for; let the kernel reap them so a closed browser does not
    // linger as a zombie that still looks alive.
    signal(SIGCHLD, SIG_IGN);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t def, none;
    sigemptyset(&def);
    sigaddset(&def, SIGCHLD);
    sigaddset(&def, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &def);
    posix_spawnattr_setsigmask(&attr, &none);
    // Its own process group: ending the launcher (or its terminal) leaves the window alone.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid;
    int rc = searchPath ? posix_spawnp(&pid, exe.c_str(), &fa, &attr, argv.data(), environ)
                        : posix_spawn(&pid, exe.c_str(), &fa, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    if (rc != 0 && err) *err = std::strerror(rc);
    return rc == 0;
}

bool startDetached(const std::string& exe, const std::vector<std::string>& args, std::string* err) {
    return spawn(exe, args, exe.find('/') == std::string::npos, err);
}

void openDefault(const std::string& url) {
    std::string err;
    spawn("xdg-open", {url}, true, &err);
}

bool profileInUse(const std::string& profileDir) {
    // Chromium on Linux marks a profile in use with the link SingletonLock -> "host-pid".
    std::string link = profileDir + "/SingletonLock";
    char buf[512];
    ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return false;
    std::string target(buf, static_cast<std::size_t>(n));
    auto dash = target.rfind('-');
    if (dash == std::string::npos) return false;
    std::string host = target.substr(0, dash);
    char me[256] = {};
    gethostname(me, sizeof me - 1);
    // Held from another machine (a shared home folder): we cannot look, so it counts as held.
    if (host != me) return true;
    char* end = nullptr;
    long pid = std::strtol(target.c_str() + dash + 1, &end, 10);
    if (pid <= 0 || *end != 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void msgBox(const std::string& text) { std::cerr << "Belgrin: " << text << std::endl; }

static FsError fsError(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return FsError::missing;
        case EACCES:
        case EPERM:
            return FsError::denied;
        case ELOOP:
        case ENAMETOOLONG:
            return FsError::unusable;
        default:
            return FsError::other;
    }
}

static void fromStat(const struct stat& st, FileInfo& out) {
    if (S_ISREG(st.st_mode))
        out.type = FileInfo::Type::regular;
    else if (S_ISDIR(st.st_mode))
        out.type = FileInfo::Type::directory;
    else if (S_ISLNK(st.st_mode))
        out.type = FileInfo::Type::link;
    else
        out.type = FileInfo::Type::other;
    out.size = static_cast<std::uint64_t>(st.st_size);
    out.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

FsError fileInfo(const std::string& path, bool followLink, FileInfo& out) {
    struct stat st;
    if ((followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return fsError(errno);
    fromStat(st, out);
    return FsError::none;
}

namespace {
class PosixInput : public InputFile {
  public:
    PosixInput(int fd, const FileInfo& info) : fd_(fd), info_(info) {}
    ~PosixInput() override { ::close(fd_); }
    std::uint64_t size() const override { return info_.size; }
    std::int64_t mtimeNs() const override { return info_.mtimeNs; }
    std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) override {
        for (;;) {
            ssize_t got = ::pread(fd_, buf, n, static_cast<off_t>(offset));
            if (got >= 0) return got;
            if (errno != EINTR) return -1;
        }
    }

  private:
    int fd_;
    FileInfo info_;
};
}  // namespace

std::unique_ptr<InputFile> openInput(const std::string& path, FsError* err) {
    // Non-blocking, so that a pipe put in the file's place cannot stall the server.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (err) *err = fsError(errno);
        return nullptr;
    }
    struct stat st;
    FileInfo info;
    if (::fstat(fd, &st) != 0 || (fromStat(st, info), info.type != FileInfo::Type::regular)) {
        ::close(fd);
        if (err) *err = FsError::missing;
        return nullptr;
    }
    if (err) *err = FsError::none;
    return std::make_unique<PosixInput>(fd, info);
}

std::unique_ptr<InputFile> openUnlinked(const std::string& path, FileInfo& info, FsError* err) {
    // One open and one status call: no link is followed, and a pipe cannot stall the server.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        if (err) *err = fsError(errno);
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        if (err) *err = FsError::other;
        return nullptr;
    }
    fromStat(st, info);
    if (err) *err = FsError::none;
    if (info.type != FileInfo::Type::regular) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixInput>(fd, info);
}

}  // namespace plat
