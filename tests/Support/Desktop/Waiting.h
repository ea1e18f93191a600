#pragma once

#include "Support/Testing.h"

#include <stdexcept>

namespace orv {

/// How long anything on the virtual desktop may take. Only a failing test waits it out.
constexpr std::chrono::milliseconds patience = 30s;

/// Ends the test: GoogleTest reports the exception as a failure, and everything started so far is taken down.
[[noreturn]] inline void abandon(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Waits for something without which the test cannot go on.
inline void waitUntil(const QString& what, const std::function<bool()>& condition)
{
    if (!eventually(condition, patience))
        abandon("Waited in vain until " + what);
}

/// Waits for `condition`, as the argument of an EXPECT_TRUE. `complaint` is asked only when it never holds.
[[nodiscard]] inline testing::AssertionResult comesTrue(const std::function<bool()>& condition,
                                                        const std::function<QString()>& complaint)
{
    if (eventually(condition, patience))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << complaint().toStdString();
}

} // namespace orv
