// The input layer through its test seam, terminal key decoding, and graphics
// opened without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "graphics/input.h"
#include "graphics/screen.h"

namespace {

// Drives the input layer by injecting pointer, key and shift events and reading them back through
// the ordinary polling calls. Injected state outlives a test, so the fixture resets it afterwards;
// otherwise a held button or queued key could reach the next test. The terminal test needs no
// fixture, as it passes bytes straight to the decoder and compares the list it fills. The last
// test opens, uses and closes the screen with the environment asking for no window.
class Input : public ::testing::Test {
protected:
    void TearDown() override { input_inject_reset(); }
};

TEST_F(Input, ShortClicksAreSeenAsPressThenRelease) {
    input_inject_pointer(10, 20, 0);
    input_inject_pointer(11, 21, INPUT_LEFT);  // pressed and released between two polls
    input_inject_pointer(12, 22, 0);
    input_inject_pointer(30, 40, 0);           // then moved
    // Only a change of the button word is queued. The first injection leaves it at 0, so the first
    // poll gives the press at (11, 21) and the second the release at (12, 22). The move to (30,
    // 40) is just the current state, which repeats on later polls.
    struct {
        int x, y, buttons;
    } want[] = {{11, 21, INPUT_LEFT}, {12, 22, 0}, {30, 40, 0}, {30, 40, 0}};
    for (auto &w : want) {
        InputPointer p = input_pointer();
        EXPECT_EQ(p.x, w.x);
        EXPECT_EQ(p.y, w.y);
        EXPECT_EQ(p.buttons, w.buttons);
    }
}

TEST_F(Input, ButtonWordCombinesButtonsAndMovesAloneDoNotQueue) {
    input_inject_pointer(1, 1, INPUT_RIGHT);
    input_inject_pointer(2, 2, INPUT_RIGHT | INPUT_MIDDLE);
    input_inject_pointer(3, 3, INPUT_RIGHT | INPUT_MIDDLE);  // a move only
    input_inject_pointer(4, 4, INPUT_RIGHT | INPUT_MIDDLE);
    // Two changes were queued: right alone at (1, 1), then right with middle at (2, 2). Each keeps
    // the position it was made at, though the pointer has since moved to (4, 4).
    EXPECT_EQ(input_pointer().buttons, INPUT_RIGHT);
    InputPointer p = input_pointer();
    EXPECT_EQ(p.buttons, 6);
    EXPECT_EQ(p.x, 2);
    p = input_pointer();  // nothing queued: the current state
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.buttons, 6);
}

TEST_F(Input, KeysComeOutInOrderWithCodesAndNames) {
    input_inject_key('a');
    input_inject_key(0, InputKey::up);
    input_inject_key(13);
    ASSERT_TRUE(input_key_waiting());
    EXPECT_EQ(input_take_char(), 97);
    InputKeyPress k = input_take_key();
    // An arrow has no character, so its code is 0 and only the key field tells it from an empty
    // queue, which also gives code 0.
    EXPECT_EQ(k.code, 0);
    EXPECT_EQ(k.key, InputKey::up);
    EXPECT_EQ(input_take_char(), 13);
    EXPECT_FALSE(input_key_waiting());
    k = input_take_key();  // none waiting: never blocks
    EXPECT_EQ(k.code, 0);
    EXPECT_EQ(k.key, InputKey::none);
}

TEST_F(Input, RightShiftAloneIsTheBreakKey) {
    struct {
        int flags;
        bool brk;
    } cases[] = {{0, false}, {INPUT_RIGHT_SHIFT, true}, {INPUT_LEFT_SHIFT, false}, {3, true}};
    for (auto &c : cases) {
        input_inject_shift(c.flags);
        EXPECT_EQ(input_shift_flags(), c.flags);
        EXPECT_EQ(input_right_shift_held(), c.brk) << c.flags;
    }
}

TEST_F(Input, WithoutWindowThePointerRestsAtTheOrigin) {
    input_inject_pointer(50, 60, INPUT_LEFT);
    input_inject_shift(INPUT_RIGHT_SHIFT);
    // The pointer and shift were set first so that the zeros below prove the reset undid them.
    input_inject_reset();
    InputPointer p = input_pointer();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.buttons, 0);
    EXPECT_EQ(input_shift_flags(), 0);
    EXPECT_FALSE(input_right_shift_held());
    if (!isatty(STDIN_FILENO)) {  // no window, no terminal: no key ever arrives
        EXPECT_FALSE(input_key_waiting());
        EXPECT_EQ(input_take_char(), 0);
    }
}

// ---- Terminal bytes to keys ----

TEST(TerminalKeys, BytesAndEscapeSequencesDecode) {
    struct Want {
        int code;
        InputKey key;
    };
    // Each byte string is decoded in one call and must give exactly these keys. A plain character
    // has a code and no named key; a named key has code 0. An unfinished sequence falls back to
    // its separate characters, while a complete but unknown one gives a single "other".
    struct Case {
        std::string bytes;
        std::vector<Want> keys;
    } cases[] = {
        {"a", {{'a', InputKey::none}}},
        {"\r\t", {{13, InputKey::none}, {9, InputKey::none}}},
        {"\x7f", {{8, InputKey::none}}},
        {"\x1b", {{27, InputKey::none}}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D",
         {{0, InputKey::up}, {0, InputKey::down}, {0, InputKey::right}, {0, InputKey::left}}},
        {"\x1bOA\x1bOP\x1bOS", {{0, InputKey::up}, {0, InputKey::f1}, {0, InputKey::f4}}},
        {"\x1b[1;5C", {{0, InputKey::right}}},  // with Ctrl
        {"\x1b[3~\x1b[5~\x1b[15~\x1b[24~",
         {{0, InputKey::del}, {0, InputKey::page_up}, {0, InputKey::f5}, {0, InputKey::f12}}},
        {"x\x1b[Dy", {{'x', InputKey::none}, {0, InputKey::left}, {'y', InputKey::none}}},
        {"\x1b[", {{27, InputKey::none}, {'[', InputKey::none}}},  // cut off
        {"\x1bx", {{27, InputKey::none}, {'x', InputKey::none}}},
        {"\x1b[9Z", {{0, InputKey::other}}},
        {"\xe9", {{0xe9, InputKey::none}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        std::vector<InputKeyPress> out;
        input_decode_terminal(reinterpret_cast<const unsigned char *>(c.bytes.data()), c.bytes.size(), out);
        // Stops here on a wrong count, since the loop below could index past the shorter list.
        ASSERT_EQ(out.size(), c.keys.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].code, c.keys[i].code) << i;
            EXPECT_EQ(out[i].key, c.keys[i].key) << i;
        }
    }
}

// ---- Graphics without a window ----

TEST(OffscreenGraphics, OpensTheScreenWithoutAWindow) {
    setenv("LISPGRAPHICS", "offscreen", 1);
    int driver = 0, mode = 0;
    ASSERT_EQ(display_graphics_open(driver, mode), SCREEN_OK);
    EXPECT_EQ(driver, SCREEN_VGA);
    EXPECT_TRUE(screen_is_open());
    EXPECT_FALSE(display_has_window());
    EXPECT_EQ(display_window_id(), 0u);
    screen_line(0, 0, 639, 479);
    display_present_if_due();  // harmless without a window
    display_pump();
    EXPECT_FALSE(display_close_requested());
    std::vector<uint8_t> rgb;
    EXPECT_FALSE(display_snapshot(rgb));
    int px = 0, py = 0;
    // Without a window, coordinates pass through unscaled and are held inside the 640 by 480
    // screen: -5 becomes 0 and 9000 becomes 479.
    display_window_to_screen(320, 240, px, py);
    EXPECT_EQ(px, 320);
    EXPECT_EQ(py, 240);
    display_window_to_screen(-5, 9000, px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 479);
    display_graphics_close();
    EXPECT_FALSE(screen_is_open());
    display_graphics_close();  // twice is harmless

    // A refused mode must leave the screen closed, and the same code is both returned and kept for
    // screen_result.
    driver = 9, mode = 7;
    EXPECT_EQ(display_graphics_open(driver, mode), SCREEN_UNKNOWN_MODE);
    EXPECT_FALSE(screen_is_open());
    EXPECT_EQ(screen_result(), SCREEN_UNKNOWN_MODE);
    unsetenv("LISPGRAPHICS");
}

}  // namespace
