// The graphics-and-events and 3D-view initialisers.
#include "graphics/graphics.h"

void init_graphics() {}
void init_view3d() {}
