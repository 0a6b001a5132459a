#include "support/program/program_harness.h"
#include "app/program.h"
