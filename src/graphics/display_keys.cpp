// The window's keys: keys with a character come from text events (so the
// keyboard layout and Shift are honoured), the rest from key-down events.
#include "graphics/display_keys.h"

namespace {

struct Special {
    SDL_Keycode sym;
    int code;
    InputKey key;
};
constexpr Special kSpecial[] = {
    {SDLK_RETURN, 13, InputKey::none},   {SDLK_KP_ENTER, 13, InputKey::none},
    {SDLK_BACKSPACE, 8, InputKey::none}, {SDLK_ESCAPE, 27, InputKey::none},
    {SDLK_TAB, 9, InputKey::none},       {SDLK_UP, 0, InputKey::up},
    {SDLK_DOWN, 0, InputKey::down},      {SDLK_LEFT, 0, InputKey::left},
    {SDLK_RIGHT, 0, InputKey::right},    {SDLK_HOME, 0, InputKey::home},
    {SDLK_END, 0, InputKey::end},        {SDLK_PAGEUP, 0, InputKey::page_up},
    {SDLK_PAGEDOWN, 0, InputKey::page_down}, {SDLK_INSERT, 0, InputKey::insert},
    {SDLK_DELETE, 0, InputKey::del},     {SDLK_F1, 0, InputKey::f1},
    {SDLK_F2, 0, InputKey::f2},          {SDLK_F3, 0, InputKey::f3},
    {SDLK_F4, 0, InputKey::f4},          {SDLK_F5, 0, InputKey::f5},
    {SDLK_F6, 0, InputKey::f6},          {SDLK_F7, 0, InputKey::f7},
    {SDLK_F8, 0, InputKey::f8},          {SDLK_F9, 0, InputKey::f9},
    {SDLK_F10, 0, InputKey::f10},        {SDLK_F11, 0, InputKey::f11},
    {SDLK_F12, 0, InputKey::f12},
};

// The key-down that a text event will complete, so the text carries its codes.
int pending_scancode = 0, pending_keycode = 0;

void key_down(const SDL_Keysym &k) {
    for (const Special &s : kSpecial)
        if (s.sym == k.sym) {
            input_feed_key({s.code, s.key, k.scancode, k.sym});
            return;
        }
    if ((k.mod & KMOD_CTRL) && k.sym >= SDLK_a && k.sym <= SDLK_z) {
        input_feed_key({static_cast<int>(k.sym - SDLK_a + 1), InputKey::none, k.scancode, k.sym});
        return;
    }
    pending_scancode = k.scancode;  // a text event may follow
    pending_keycode = k.sym;
}

// Reads one UTF-8 character; returns its length, 1 for a stray byte.
int next_codepoint(const unsigned char *s, unsigned &cp) {
    int len = s[0] < 0x80 ? 1 : s[0] >= 0xF0 ? 4 : s[0] >= 0xE0 ? 3 : s[0] >= 0xC0 ? 2 : 1;
    cp = len == 1 ? s[0] : s[0] & (0x3F >> (len - 1));
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 1;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    return len;
}

void text(const char *utf8) {
    const unsigned char *s = reinterpret_cast<const unsigned char *>(utf8);
    while (*s) {
        unsigned cp = 0;
        s += next_codepoint(s, cp);
        int code = cp < 256 ? static_cast<int>(cp) : 0;
        input_feed_key({code, code ? InputKey::none : InputKey::other, pending_scancode, pending_keycode});
        pending_scancode = pending_keycode = 0;
    }
}

}  // namespace

void display_key_event(const SDL_Event &e) {
    if (e.type == SDL_KEYDOWN) key_down(e.key.keysym);
    else if (e.type == SDL_TEXTINPUT) text(e.text.text);
}
