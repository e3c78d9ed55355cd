// Small helpers of the HTTP side: URL paths, escaping, dates. Pure functions.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pelmira {

// Percent-decodes a URL path. Empty optional for a malformed escape.
std::optional<std::string> percentDecode(std::string_view s);

// Percent-encodes a decoded path for a Location header or a link ("/" kept).
std::string escapePath(std::string_view path);

// Escapes the five HTML-special characters.
std::string escapeHtml(std::string_view s);

// Canonical form of an absolute URL path: no ".", "..", or doubled slashes; a trailing slash
// is kept when the input had one.
std::string cleanPath(std::string_view path);

// RFC 7231 date, e.g. "Tue, 15 Dec 2026 07:30:00 GMT".
std::string httpDate(std::int64_t unixSeconds);
// Accepts the three date forms HTTP allows; empty when none matches.
std::optional<std::int64_t> parseHttpDate(std::string_view s);

}  // namespace pelmira
