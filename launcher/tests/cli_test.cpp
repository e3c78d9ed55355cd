/*
 * Runs parseArgs over a table of argument lists and compares the Mode it returns, printing a
 * failing list with each argument in brackets.
 */
#include "cli.h"

#include <gtest/gtest.h>

using pelmira::Mode;
using pelmira::parseArgs;

TEST(Cli, FirstRecognisedWordDecides) {
    struct Case {
        std::vector<std::string> args;
        Mode want;
    };
    // In the row x, --bilinmez, test, sunucu the first two words are passed over and test wins
    // because it stands before sunucu.
    const Case cases[] = {
        {{}, Mode::start},
        {{"sunucu"}, Mode::server},
        {{"/GUNCELLE"}, Mode::update},
        {{"--Test"}, Mode::selftest},
        {{"-/-/test"}, Mode::selftest},
        {{"//--SuNuCu"}, Mode::server},
        {{"x", "--bilinmez", "test", "sunucu"}, Mode::selftest},
        {{"--"}, Mode::start},
        {{"test-"}, Mode::start},     // only leading dashes are stripped
        {{"güncelle"}, Mode::start},  // the word is spelt without the dotted letter
        {{" test"}, Mode::start},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto& a : c.args) shown += "[" + a + "]";
        EXPECT_EQ(parseArgs(c.args), c.want) << shown;
    }
}
