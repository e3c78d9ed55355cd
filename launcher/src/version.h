#pragma once

namespace pelmira {

inline constexpr const char* kVersion = "1.1.7";
inline constexpr const char* kProduct = "Pelmira";
inline constexpr const char* kMaker = "Belgrin";
inline constexpr const char* kProbeAnswer = "pelmira-1.1.7";
inline constexpr const char* kProbePath = "/__ok_ping";
inline constexpr const char* kStartPage = "/yukle.html";
inline constexpr unsigned short kPorts[] = {47441, 47442, 47443, 47444, 47445};

}  // namespace pelmira
