#include "linsys/real_system.h"
