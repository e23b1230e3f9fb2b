// The whole kit that screens are drawn with. widget.h says how widgets are placed and wired; the scene "Gallery" shows
// them all.
#pragma once

#include "widgets/buttons.h"
#include "widgets/displays.h"
#include "widgets/figure.h"
#include "widgets/inputs.h"
#include "widgets/surfaces.h"
