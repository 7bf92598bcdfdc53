// Checking the errors the component raises: number, source and description.
//
//     EXPECT_TRUE(testkit::raises([&] { lighting.getLight(0); }, 0x80040801u, "Lighting!getLight")) << "index 0";
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace testkit {

// Success when call raises an AutomationError with number, and with source
// and description where they are given (not null); otherwise a failure that
// says what happened instead.
::testing::AssertionResult raises(const std::function<void()> &call, uint32_t number, const QString &source = {},
                                  const QString &description = {});

} // namespace testkit
