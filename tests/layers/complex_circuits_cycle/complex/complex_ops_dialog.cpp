#include "circuits/equivalent_branch.h"
