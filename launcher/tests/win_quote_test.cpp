#include "win_quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plat::commandLine;
using plat::quoteArg;

// Each case: the argument as the started program must see it, and the text that carries it.
// Under Wine the same texts are split by Windows' own parser (tests/e2e/windows.test.js).
TEST(WinQuote, ArgumentsSurviveTheWindowsSplitRules) {
    struct Case {
        std::string arg, quoted;
    };
    const Case cases[] = {
        {"--no-first-run", "--no-first-run"},
        {"url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
        // Backslashes are literal where no quote follows: plain paths stay as they are.
        {"C:\\Users\\Ayse\\Profil", "C:\\Users\\Ayse\\Profil"},
        {"", "\"\""},
        {"--user-data-dir=C:\\Users\\Ayşe Öğretmen\\Profil",
         "\"--user-data-dir=C:\\Users\\Ayşe Öğretmen\\Profil\""},
        {"a\tb", "\"a\tb\""},
        {"satır\nsonu", "\"satır\nsonu\""},
        // A quote is escaped, and so are the backslashes right before it.
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        // Trailing backslashes are doubled only when the closing quote follows them.
        {"C:\\Program Files\\", "\"C:\\Program Files\\\\\""},
        {"C:\\dir\\", "C:\\dir\\"},
        // An injected second argument stays inside the first.
        {"http://127.0.0.1:47441/\" --evil", "\"http://127.0.0.1:47441/\\\" --evil\""},
    };
    for (const auto& c : cases) EXPECT_EQ(quoteArg(c.arg), c.quoted) << c.arg;
}

TEST(WinQuote, CommandLineQuotesTheProgramAndJoinsArguments) {
    EXPECT_EQ(commandLine<char>("C:\\Program Files\\Edge\\msedge.exe", {"--app=x", "a b"}),
              "\"C:\\Program Files\\Edge\\msedge.exe\" --app=x \"a b\"");
    EXPECT_EQ(commandLine<char>("C:\\x.exe", {}), "\"C:\\x.exe\"");
    // No Windows file name holds a quote; such a name is refused rather than split.
    EXPECT_EQ(commandLine<char>("C:\\a\" b.exe", {"x"}), "");
    // The wide form used on Windows follows the same rules.
    EXPECT_EQ(quoteArg<wchar_t>(L"a \"b\\"), L"\"a \\\"b\\\\\"");
}
