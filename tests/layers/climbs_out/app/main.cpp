#include "../frontends/terminal_frontend.h"
