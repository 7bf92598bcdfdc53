/*
 * Checks that clampLong keeps values within inclusive bounds and that maxDouble returns the larger
 * argument.
 */
#include "frame/Arithmetic.h"

#include <gtest/gtest.h>

using namespace vantorel;

TEST(Arithmetic, ClampAndMax)
{
    EXPECT_EQ(clampLong(-5, 0, 10), 0);
    EXPECT_EQ(clampLong(5, 0, 10), 5);
    EXPECT_EQ(clampLong(10, 0, 10), 10);
    EXPECT_EQ(clampLong(50, 0, 10), 10);
    EXPECT_EQ(maxDouble(1, 2), 2);
    EXPECT_EQ(maxDouble(3, 2), 3);
}
