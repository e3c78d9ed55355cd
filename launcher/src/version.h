// The program's name, version and fixed addresses. The version is the build's project
// version, which CMakeLists.txt reads from www/paket.js: the page and the launcher cannot
// disagree.
#pragma once

#ifndef PELMIRA_VERSION
#error "PELMIRA_VERSION is set by the build (CMakeLists.txt)"
#endif

namespace pelmira {

inline constexpr const char* kVersion = PELMIRA_VERSION;
inline constexpr const char* kProduct = "Pelmira";
inline constexpr const char* kMaker = "Belgrin";
// The probe's answer: the product token, then the version.
inline constexpr const char* kProbeAnswer = "pelmira-" PELMIRA_VERSION;
inline constexpr const char* kProbePath = "/__ok_ping";
inline constexpr const char* kStartPage = "/yukle.html";
inline constexpr unsigned short kPorts[] = {47441, 47442, 47443, 47444, 47445};

}  // namespace pelmira
