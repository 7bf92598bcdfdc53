/*
 * Runs a callable and turns what it throws into a Google Test result, comparing number, then
 * source, then description, and reporting the first that differs.
 */
#include "testkit/AutomationErrors.h"

#include <vantorel/Object.h>

namespace testkit {

::testing::AssertionResult raises(const std::function<void()> &call, uint32_t number, const QString &source,
                                  const QString &description)
{
    try {
        call();
    } catch (const vantorel::AutomationError &e) {
        // Unsigned, so that a number with the top bit set, such as 0x80040801, compares and prints
        // as written.
        const auto got = static_cast<uint32_t>(e.number());
        if (got != number)
            return ::testing::AssertionFailure() << "error number 0x" << std::hex << got << " instead of 0x" << number;
        // Only a null string skips the check; an empty but non-null one demands an empty source.
        if (!source.isNull() && e.source() != source)
            return ::testing::AssertionFailure() << "source \"" << e.source().toStdString() << "\" instead of \""
                                                 << source.toStdString() << '"';
        if (!description.isNull() && e.description() != description)
            return ::testing::AssertionFailure() << "description \"" << e.description().toStdString()
                                                 << "\" instead of \"" << description.toStdString() << '"';
        return ::testing::AssertionSuccess();
    } catch (const std::exception &e) {
        // Exceptions not derived from std::exception pass on to the caller.
        return ::testing::AssertionFailure() << "another exception: " << e.what();
    }
    return ::testing::AssertionFailure() << "no error";
}

} // namespace testkit
