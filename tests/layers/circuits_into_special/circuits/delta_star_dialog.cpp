#include "special/hyperbolic.h"
