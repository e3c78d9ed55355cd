/*
 * Checks the path, date and percent-coding helpers with fixed inputs, with no server or files
 * involved.
 */
#include "http_util.h"

#include <gtest/gtest.h>

using namespace pelmira;

// A trailing slash survives, but a final dot segment does not leave one: /a/b/../ gives /a/ and
// /a/b/.. gives /a.
TEST(HttpUtil, CleanPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},      {"//", "/"},         {"/a/./b", "/a/b"},   {"/a/../b", "/b"},
        {"/../..", "/"}, {"/a//b/", "/a/b/"}, {"/a/b/..", "/a"},    {"/a/b/../", "/a/"},
        {"/.", "/"},     {"/a/.", "/a"},      {"/..a/b", "/..a/b"}, {"/a/...", "/a/..."},
    };
    for (auto [in, want] : cases) EXPECT_EQ(cleanPath(in), want) << in;
}

// The two-digit year 94 must be read as 1994. A wrong zone, an impossible day and trailing text
// are each refused.
TEST(HttpUtil, DatesInAllThreeForms) {
    const std::int64_t t = 784111777;  // Sun, 06 Nov 1994 08:49:37 GMT
    EXPECT_EQ(httpDate(t), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), t);
    EXPECT_EQ(parseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), t);
    EXPECT_EQ(parseHttpDate("Sun Nov  6 08:49:37 1994"), t);
    for (const char* bad : {"", "yarın", "Sun, 06 Nov 1994 08:49:37 EST",
                            "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT x"})
        EXPECT_FALSE(parseHttpDate(bad)) << bad;
}

// Decoding fails on a cut-off or non-hex escape. Escaping leaves / alone but encodes ? and #,
// which would otherwise end the path.
TEST(HttpUtil, PercentCoding) {
    EXPECT_EQ(percentDecode("/a%20b%2Fc%c3%bc"), std::optional<std::string>("/a b/cü"));
    EXPECT_FALSE(percentDecode("/a%2"));
    EXPECT_FALSE(percentDecode("/a%g0"));
    EXPECT_EQ(escapePath("/ders notu/ü?#%"), "/ders%20notu/%C3%BC%3F%23%25");
}
