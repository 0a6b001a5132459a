#include <gtest/gtest.h>
#include "support/program/program_harness.h"
