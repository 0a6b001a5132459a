#include "console/screen.h"  // numbers/ below console/: a break
