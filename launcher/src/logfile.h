// The launcher's diagnostic log, baslatici.log in the data folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace pelmira::logfile {

// A log larger than this is started afresh.
inline constexpr std::uintmax_t kMaxSize = 262144;

bool tooBig(std::uintmax_t size);

// Removes an oversized log, then opens it for appending. False when it cannot be opened; the
// lines then go to standard error.
bool open(const std::string& dataDir);

// Back to standard error.
void close();

// "[pid] 2026/12/15 07:30:00 " before every message.
std::string prefix(int pid, const std::tm& t);

// Writes one line (safe from any thread).
void line(const std::string& message);

}  // namespace pelmira::logfile
