#include <boost/format.hpp>
