// The console's bytes through the line editor's characters: valid UTF-8 is
// held as it is, any other byte as a private character, and every sequence
// of bytes comes back from the editor unchanged.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "toplevel/console_text.h"

namespace {

std::string keeper(unsigned char byte) {
    std::string s;
    utf8_append(s, EDITOR_BYTE_BASE + byte);
    return s;
}

std::string keepers(const std::string &bytes) {
    std::string s;
    for (char c : bytes) s += keeper(static_cast<unsigned char>(c));
    return s;
}

TEST(ConsoleText, EditorHoldsUtf8AsItIsAndOtherBytesAsPrivateCharacters) {
    struct Case {
        const char *what;
        std::string bytes, held;
    } cases[] = {
        {"ASCII", "(car 'x) ; c", "(car 'x) ; c"},
        {"two-byte character", "h\xC3\xA9llo", "h\xC3\xA9llo"},
        {"three- and four-byte characters", "\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a Latin-1 byte alone", "h\xE9llo", "h" + keeper(0xE9) + "llo"},
        {"a lead byte cut short", "\xE2\x82", keeper(0xE2) + keeper(0x82)},
        {"an overlong slash", "\xC0\xAF", keeper(0xC0) + keeper(0xAF)},
        {"a surrogate", "\xED\xA0\x80", keeper(0xED) + keeper(0xA0) + keeper(0x80)},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", keeper(0xF4) + keeper(0x90) + keeper(0x80) + keeper(0x80)},
        {"a keeper typed as UTF-8 is kept byte by byte", keeper(0xE9), keepers(keeper(0xE9))},
        {"a NUL and DEL", std::string("a\0\x7F", 3), std::string("a\0\x7F", 3)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(editor_text(c.bytes), c.held) << c.what;
        EXPECT_EQ(typed_bytes(c.held), c.bytes) << c.what;
    }
}

TEST(ConsoleText, AnyBytesComeBackUnchanged) {
    std::mt19937 rng(16);
    const unsigned char pool[] = {'a', ' ', 0x7F, 0x80, 0x8F, 0xA9, 0xBF, 0xC0, 0xC3, 0xE2,
                                  0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 5000; round++) {
        std::string bytes;
        for (int n = rng() % 12; n > 0; n--) bytes += char(pool[rng() % sizeof pool]);
        std::string held = editor_text(bytes);
        EXPECT_EQ(typed_bytes(held), bytes);
        int cp = 0;  // what the editor holds is UTF-8 throughout
        for (size_t i = 0; i < held.size();) {
            size_t len = utf8_char(reinterpret_cast<const unsigned char *>(held.data()) + i, held.size() - i, cp);
            if (len == 0) {  // a keeper: four bytes, and no character of its own
                ASSERT_EQ(typed_bytes(held.substr(i, 4)).size(), 1u);
                len = 4;
            }
            i += len;
        }
    }
}

TEST(ConsoleText, CommonPrefixEndsOnAWholeCharacter) {
    EXPECT_EQ(common_prefix("symbol-name", "symbol-plist"), 7u);
    EXPECT_EQ(common_prefix("\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA8"), 3u);  // not into the last é/è
    EXPECT_EQ(common_prefix("abc", "abc"), 3u);
    EXPECT_EQ(common_prefix("\xC3\xA9", "\xC3\xA8"), 0u);
}

}  // namespace
