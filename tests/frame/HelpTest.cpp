// The help window over the component's own help file, and the fallback.
#include "frame/Help.h"
#include "testkit/TestEnvironment.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

struct Launch {
    QString program;
    QStringList arguments;
};

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::installComponentData({QStringLiteral("vantorel.qch")});
        vantorel::setHelpLauncher([this](const QString &program, const QStringList &arguments) {
            launches.push_back({program, arguments});
        });
    }
    void TearDown() override
    {
        vantorel::closeHelpWindow();
        vantorel::setHelpLauncher({});
    }
    std::vector<Launch> launches;
};

QString shownTitle()
{
    auto *browser = qobject_cast<QTextBrowser *>(vantorel::helpWindow());
    return browser ? browser->documentTitle() : QString();
}

TEST_F(Help, ShowsTheTopicInTheHelpWindowAndClosesIt)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));
    ASSERT_NE(vantorel::helpWindow(), nullptr);
    EXPECT_TRUE(vantorel::helpWindow()->isVisible());
    EXPECT_EQ(shownTitle(), QStringLiteral("Choosing a material, a layer or a color"));

    QWidget *window = vantorel::helpWindow();
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QString());
    EXPECT_EQ(vantorel::helpWindow(), window) << "the open window is reused";
    EXPECT_EQ(shownTitle(), QStringLiteral("Vantorel rendering")) << "no topic: the default page";

    vantorel::closeHelpWindow();
    EXPECT_EQ(vantorel::helpWindow(), nullptr);
    EXPECT_TRUE(launches.empty());
}

TEST_F(Help, AFileTheWindowCannotShowGoesToTheStandAloneViewerSilently)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));
    QWidget *window = vantorel::helpWindow();
    vantorel::showHelp(QStringLiteral("missing.qch"), QStringLiteral("lighting.htm"));
    EXPECT_EQ(vantorel::helpWindow(), window) << "a failed showHelp leaves the help window as it was";
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0].program.endsWith(QStringLiteral("assistant")));
    EXPECT_EQ(launches[0].arguments.value(0), QStringLiteral("-register"));
    EXPECT_TRUE(launches[0].arguments.value(1).endsWith(QStringLiteral("/missing.qch")));
}

} // namespace
