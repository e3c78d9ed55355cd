#include "logfile.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "paths.h"
#include "platform.h"

namespace fs = std::filesystem;

namespace pelmira::logfile {

namespace {
// Log lines are rare and short; a spin lock keeps two threads' lines whole without needing
// std::mutex, which the mingw build's win32 thread model lacks.
std::atomic_flag gBusy = ATOMIC_FLAG_INIT;
struct Guard {
    Guard() {
        while (gBusy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Guard() { gBusy.clear(std::memory_order_release); }
};
std::ofstream gFile;
}  // namespace

bool tooBig(std::uintmax_t size) { return size > kMaxSize; }

bool open(const std::string& dataDir) {
    fs::path p = u8path(dataDir) / "baslatici.log";
    std::error_code ec;
    auto size = fs::file_size(p, ec);
    if (!ec && tooBig(size)) fs::remove(p, ec);
    Guard lock;
    if (gFile.is_open()) gFile.close();
    gFile.clear();
    gFile.open(p, std::ios::out | std::ios::app | std::ios::binary);
    return gFile.is_open();
}

std::string prefix(int pid, const std::tm& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%d] %04d/%02d/%02d %02d:%02d:%02d ", pid, t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

void close() {
    Guard lock;
    if (gFile.is_open()) gFile.close();
}

void line(const std::string& message) {
    std::string text =
        prefix(plat::processId(), plat::localTime(std::time(nullptr))) + message + "\n";
    Guard lock;
    if (gFile.is_open()) {
        gFile << text;
        gFile.flush();
    } else {
        std::cerr << text;
        std::cerr.flush();
    }
}

}  // namespace pelmira::logfile
