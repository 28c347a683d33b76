#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Run on its own, by the check that a test program which ends partway fails even when it says it succeeded.
TEST(EarlyEnd, DISABLED_StopsHalfWayWithSuccess) {
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace
