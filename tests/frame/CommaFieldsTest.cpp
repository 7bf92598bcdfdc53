/*
 * Checks that nextField reads one comma-separated field per call and moves the caller's one-based
 * position past it, so repeated calls walk a line.
 */
#include "frame/CommaFields.h"

#include <gtest/gtest.h>

using namespace vantorel;

TEST(NextField, CommasQuotesAndTheEnd)
{
    const QString line = QStringLiteral("a, b");
    int pos = 1;
    EXPECT_EQ(nextField(line, pos), QStringLiteral("a"));
    EXPECT_EQ(nextField(line, pos), QStringLiteral("b"));
    EXPECT_EQ(nextField(line, pos), QString());
    EXPECT_EQ(nextField(line, pos), QString());

    const QString quoted = QStringLiteral("\"New York, USA\", 40.7128,,-5");
    pos = 1;
    EXPECT_EQ(nextField(quoted, pos), QStringLiteral("New York, USA"));
    EXPECT_EQ(nextField(quoted, pos), QStringLiteral("40.7128"));
    EXPECT_EQ(nextField(quoted, pos), QString()) << "a comma right at the position is an empty field";
    EXPECT_EQ(nextField(quoted, pos), QStringLiteral("-5"));

    const QString open = QStringLiteral("\"unclosed, quote");
    pos = 1;
    EXPECT_EQ(nextField(open, pos), QStringLiteral("\"unclosed, quote")) << "runs to the end of the line";
    // The end of the line gives the same empty string as an empty field, so callers must tell them
    // apart by the position passing the size.
    EXPECT_GT(pos, open.size());
}
