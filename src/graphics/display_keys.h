// Turning the window's keyboard events into key presses (display.cpp only).
#pragma once

#include <SDL.h>

#include "graphics/input.h"

// Feeds the key press an SDL event stands for, if any, to the input layer.
void display_key_event(const SDL_Event &e);
