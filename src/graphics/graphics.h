// Graphics and events: line graphics in field units, event input, the 3D
// view, over our own screen, window and input layer.
#pragma once
#include "cells/cells.h"

void init_graphics();
void init_view3d();
