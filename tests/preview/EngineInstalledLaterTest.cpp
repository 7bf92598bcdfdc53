// An engine installed after a draw found none is loaded by the next draw:
// the failed attempt is not kept.
#include "preview/PreviewEngine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

TEST(EngineInstalledLater, IsFoundByTheNextDraw)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("engine.so"));
    PreviewEngine engine(file);
    PreviewRequest request;
    request.targetSize = QSize(16, 16);
    EXPECT_TRUE(engine.draw(request).isNull()) << "no engine yet";

    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_TEST_ENGINE), file));
    EXPECT_FALSE(engine.draw(request).isNull());
}
