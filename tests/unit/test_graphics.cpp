// Graphics and event built-ins through the evaluator, checked pixel by pixel
// on the off-screen canvas and with the input layer's test seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eval/eval.h"
#include "graphics/graphics.h"
#include "graphics/input.h"
#include "graphics/screen.h"
#include "printer/printer.h"
#include "support.h"

namespace {

// Evaluates text and gives its printed value, or "error" after a report.
std::string run(const std::string &text) {
    try {
        Protected form(read_text(text));
        Protected value(eval(form));
        return printed(value);
    } catch (const Unwind &) {
        Cell *v = take_thrown_value();
        Protected drop(v);
        return "error";
    }
}

std::vector<uint8_t> picture() {
    const uint8_t *p = screen_pixels();
    return std::vector<uint8_t>(p, p + screen_width() * screen_height());
}

class Graphics : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LISPGRAPHICS", "offscreen", 1);
        start_interpreter_once();
        ASSERT_EQ(run("(graphopen 9 2)"), "(6400 . 4800)");  // 640 x 480: s = 10, a = 1
        run("(clear)");
    }
    void TearDown() override {
        input_inject_reset();
        run("(graphclose)");
        expect_audit_clean();
    }
    // What form draws, against what the given screen calls draw.
    template <class F> void expect_same_picture(const std::string &form, F expected) {
        run("(clear)");
        EXPECT_EQ(run(form), "t") << form;
        std::vector<uint8_t> got = picture();
        screen_clear();
        expected();
        EXPECT_TRUE(got == picture()) << form;
        screen_clear();
    }
};

struct PixelLine {
    const char *form;
    bool drawn;
    int x1, y1, x2, y2;  // the screen line it must give
};

TEST_F(Graphics, FloatLinesAreClippedToTheFieldOrNotDrawn) {
    const PixelLine cases[] = {
        {"(line 100.0 100 200 200)", true, 10, 470, 20, 460},
        {"(line 100 100 200 200)", true, 10, 470, 20, 460},       // integer rule, same here
        {"(line -1000.0 1000 1000 3000)", true, 0, 280, 100, 180},  // starts at x = 0 on its course
        {"(line 1000 3000 -1000.0 1000)", true, 0, 280, 100, 180},  // either end
        {"(line 0.0 2400 7000 2400)", true, 0, 240, 639, 240},      // x = 6399 on the right
        {"(line 1000.0 6000 3000 6000)", false, 0, 0, 0, 0},        // horizontal above the field
        {"(line 6400.0 100 100 100)", false, 0, 0, 0, 0},           // exactly on the edge: strict tests
        {"(line 100.0 100 200 4800)", false, 0, 0, 0, 0},
        {"(line 3200.0 -2400 3200 7200)", true, 320, 480, 320, 0},  // vertical: cut along x = 3200
        {"(line 3200.0 100 3200 200)", true, 320, 470, 320, 460},   // vertical inside: unchanged
        {"(line 7000.0 100 7000 200)", false, 0, 0, 0, 0},          // vertical right of the field
        {"(line -1.0 100 -1 4000)", false, 0, 0, 0, 0},             // vertical left of the field
        {"(line 1000.0 4800 1000 100)", false, 0, 0, 0, 0},         // vertical on the top edge
    };
    for (const PixelLine &c : cases)
        expect_same_picture(c.form, [&] {
            if (c.drawn) screen_line(c.x1, c.y1, c.x2, c.y2);
        });
}

TEST_F(Graphics, IntegerLinesAreLeftToTheScreenToClip) {
    expect_same_picture("(line -1000 100 7000 100)", [] { screen_line(-100, 470, 700, 470); });
}

TEST_F(Graphics, ExclusiveOrUndoesALineAndOtherModesCopy) {
    std::vector<uint8_t> blank = picture();
    EXPECT_EQ(run("(mode 3)"), " nil ");
    run("(line 0 0 6000 4000)");
    EXPECT_FALSE(blank == picture());
    run("(line 0 0 6000 4000)");
    EXPECT_TRUE(blank == picture());
    run("(mode 1)");  // only 3 selects exclusive-or
    expect_same_picture("(progn (line 0 0 6000 4000) (line 0 0 6000 4000))",
                        [] { screen_line(0, 480, 600, 80); });
}

TEST_F(Graphics, TextStartsThreePixelsInsideItsPosition) {
    run("(clear)");
    EXPECT_EQ(run("(textxy 100 100 \"Hi\")"), "(220 . 140)");
    std::vector<uint8_t> got = picture();
    screen_clear();
    screen_text(13, 473, "Hi");
    EXPECT_TRUE(got == picture());
}

TEST_F(Graphics, FillUsesAtMostTenPoints) {
    const char *twelve =
        "(fillarea '((0 . 0) (1000 . 0) (2000 . 500) (3000 . 1000) (3500 . 2000) (3000 . 3000)"
        " (2000 . 3500) (1000 . 3000) (500 . 2000) (200 . 1000) (6000 . 4000) (6000 . 0)))";
    expect_same_picture(twelve, [] {
        const ScreenPoint ten[] = {{0, 480}, {100, 480}, {200, 430}, {300, 380}, {350, 280},
                                   {300, 180}, {200, 130}, {100, 180}, {50, 280}, {20, 380}};
        screen_fill_poly(ten);
    });
}

TEST_F(Graphics, ARefusedPatternKeepsTheFillStyle) {
    EXPECT_EQ(run("(fillstyle 3 2)"), "t");
    EXPECT_EQ(run("(fillstyle 12 5)"), " nil ");
    int pattern = -1, colour = -1;
    screen_fill_style(pattern, colour);
    EXPECT_EQ(pattern, 3);
    EXPECT_EQ(colour, 2);
}

TEST_F(Graphics, ShowDrawsItsSegmentsByTheIntegerPath) {
    run("(setview '(0 0 -1000) '(0 0 0) '(1000 1 1 3200 2400 0))");
    expect_same_picture("(show '(((0 0 0) (1000 0 0)) ((0 0 -2000) (0 0 -1500))))",
                        [] { screen_line(320, 240, 420, 240); });
}

// ---- getevent through the test seam ----

class Events : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        input_inject_shift(0);
        input_inject_pointer(0, 0, 0);
        while (run("(getevent 1)") != "(*timeout*)") {
        }
    }
};

TEST_F(Events, ClicksMovesAndShiftInFieldUnits) {
    struct Step {
        int x, y, buttons, shift;
        const char *event;
    } steps[] = {
        {320, 240, 0, 0, "(*move* 0 3200 2400)"},
        {320, 240, 0, 0, "(*timeout*)"},
        {320, 240, 1, 0, "(*down* 1 3200 2400)"},
        {320, 240, 0, INPUT_LEFT_SHIFT, "(*up* 0 3200 2400)"},  // Shift does not matter going up
        {320, 240, 1, INPUT_RIGHT_SHIFT, "(*sdown* 1 3200 2400)"},
        {330, 240, 1, INPUT_LEFT_SHIFT, "(*move* 1 3300 2400)"},
        {330, 240, 3, 0, "(*timeout*)"},                       // another button alone: nothing
        {331, 239, 3, 0, "(*move* 3 3310 2410)"},              // until the next move shows it
        {331, 239, 2, 0, "(*up* 2 3310 2410)"},
    };
    for (const Step &s : steps) {
        input_inject_shift(s.shift);
        input_inject_pointer(s.x, s.y, s.buttons);
        EXPECT_EQ(run("(getevent 1)"), s.event) << s.x << "," << s.y << " buttons " << s.buttons;
    }
}

TEST_F(Events, KeysComeAfterTheMouseHasSettled) {
    input_inject_key('a');
    input_inject_key(0, InputKey::up);
    input_inject_pointer(100, 100, 0);
    EXPECT_EQ(run("(getevent 1)"), "(*move* 0 1000 3800)");
    EXPECT_EQ(run("(getevent 1)"), "(*keys* 97)");
    EXPECT_EQ(run("(getevent 0)"), "(*keys* 0)");  // a cursor key has no character code
    EXPECT_EQ(run("(getevent 1)"), "(*timeout*)");
}

TEST_F(Events, WaitingEndsWithTheFirstEvent) {
    input_inject_key(27);
    EXPECT_EQ(run("(getevent)"), "(*keys* 27)");
}

}  // namespace
