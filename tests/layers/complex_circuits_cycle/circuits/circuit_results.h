#include "complex/rect_to_polar.h"
