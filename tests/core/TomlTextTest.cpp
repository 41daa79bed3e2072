/*
 * Feeds TOML source to ParseTomlText and checks both halves of its result, an error string and a
 * table. One sweep puts characters beyond ASCII into each kind of place in the grammar and ignores
 * the results, so it can fail only through a crash or a sanitizer report. The other tests compare
 * the values read from a valid document, and match the start of each error while requiring an
 * empty table beside it.
 */
#include "core/TomlText.h"

#include <gtest/gtest.h>

namespace {

// The lead byte holds the length mark and the top bits, and each byte after it holds 0x80 plus six
// more bits. U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. Surrogates are encoded like
// any other value, so a caller that wants valid UTF-8 must skip them.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) s += static_cast<char>(0xC0 | (c >> 6)), s += static_cast<char>(0x80 | (c & 0x3F));
    else if (c < 0x10000)
        s += static_cast<char>(0xE0 | (c >> 12)), s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            s += static_cast<char>(0x80 | (c & 0x3F));
    else
        s += static_cast<char>(0xF0 | (c >> 18)), s += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Every place a character beyond ASCII can stand; under UBSan the parser's whitespace tests fault
// on U+00A1..U+0499 and U+FC26..U+FEFE met outside a value string.
TEST(TomlText, CharactersBeyondAsciiAreSafeEverywhere) {
    // The character under test goes between the two halves of a pair, so the first pair turns
    // U+00E9 into a document that sets the key é to 1.
    const std::vector<std::pair<std::string, std::string>> places = {
        {"", " = 1"},                       // a bare key
        {"a = 1 ", ""},                     // after a value
        {"\"", "\" = 1"},                   // a quoted key
        {"'", "' = 1"},                     // a literal key
        {"[\"", "\"]"},                     // a table header
        {"a = \"\"\"x\\\n", "\"\"\""},      // after a line-ending backslash
        {"a = \"\\", "\""},                 // an escape
        {"a = '''", "'''"},                 // a multi-line literal string
        {"# ", "\na = 1"},                  // a comment
    };
    // Many of these texts are invalid TOML, so the result is dropped: an error is as good an
    // outcome as a table.
    for (char32_t c = 0x80; c < 0x600; ++c)
        for (auto& [before, after] : places) (void)game::ParseTomlText(before + Utf8(c) + after, "t.toml");
    for (char32_t c = 0xFC00; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        for (auto& [before, after] : places) (void)game::ParseTomlText(before + Utf8(c) + after, "t.toml");
    }
}

TEST(TomlText, StringsKeepTheirTextAndCommentsAreDropped) {
    const std::string text = "# caf\xC3\xA9 \xE2\x80\x94 note\n"
                             "\"cl\xC3\xA9\" = \"\xC2\xA1hola\"\n"
                             "'lit\\\"' = 'a\\b\"c\xC3\xB1'\n"
                             "multi = '''\nline \"one\"\n\xE2\x82\xAC two'''\n"
                             "quotes = '''x'' '''\n"
                             "basic = \"\"\"\xC2\xA1 \\\n   \xC2\xA1\"\"\"\n"
                             "end = \"\"\"a\"\"\"\"\"\n";
    const auto parsed = game::ParseTomlText(text, "t.toml");
    ASSERT_EQ(parsed.error, "");
    const auto& t = parsed.table;
    EXPECT_EQ(t["cl\xC3\xA9"].value_or(std::string()), "\xC2\xA1hola");
    EXPECT_EQ(t["lit\\\""].value_or(std::string()), "a\\b\"c\xC3\xB1");
    // The line break right after the opening ''' is not part of the value; the later one is.
    EXPECT_EQ(t["multi"].value_or(std::string()), "line \"one\"\n\xE2\x82\xAC two");
    EXPECT_EQ(t["quotes"].value_or(std::string()), "x'' ");
    // The backslash at the line's end swallows the break and the next line's indent, but the space
    // before it stays.
    EXPECT_EQ(t["basic"].value_or(std::string()), "\xC2\xA1 \xC2\xA1");
    // Of the five closing quotes the last three end the string and the first two belong to it.
    EXPECT_EQ(t["end"].value_or(std::string()), "a\"\"");
}

TEST(TomlText, ErrorsNameSourceLineAndColumn) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"a = 1\nb = \xC2\xA1\n", "t.toml:2:5: characters beyond ASCII belong only in strings and comments"},
        {"a = \"\xFF\"", "t.toml:1:6: the text is not valid UTF-8"},
        {"a = \"\xED\xA0\x80\"", "t.toml:1:6: the text is not valid UTF-8"},  // a surrogate
        {"a = \"\"\"\\\xC2\xA1\"\"\"", "t.toml:1:9: unknown escape sequence"},
        {"a = 1\nb = \n", "t.toml:2:"},
        {"a = 1\na = 2\n", "t.toml:2:"},
    };
    // Only the start of the message is compared, so a case such as "t.toml:2:" fixes the line and
    // leaves the column and wording open.
    for (const auto& c : cases) {
        const auto parsed = game::ParseTomlText(c.text, "t.toml");
        EXPECT_EQ(parsed.error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_TRUE(parsed.table.empty());
    }
}

}  // namespace
