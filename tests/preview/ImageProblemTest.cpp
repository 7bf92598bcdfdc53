// When the engine draws the missing-image squares instead of a material's
// image, the preview box says why in its tool tip; the shipped engine tells.
#include "preview/PreviewBox.h"
#include "preview/PreviewEngine.h"

#include <vantorel/engine.h>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The engine object lives for this one statement, so the returned picture has to remain usable
// after the engine object is gone.
QImage drawImageMaterial(const QString &imageFile)
{
    PreviewRequest request;
    request.targetSize = QSize(48, 48);
    request.textureType = QStringLiteral("Image");
    request.imageFile = imageFile;
    return PreviewEngine(QStringLiteral(VANTOREL_SHIPPED_ENGINE)).draw(request);
}

} // namespace

TEST(ImageProblem, ThePreviewBoxToolTipSaysWhyTheImageIsNotShown)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.png"));
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::darkGreen);
    ASSERT_TRUE(pixels.save(good));
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first eight bytes are the PNG signature and no valid chunk follows, so the file exists
    // and looks like a PNG but cannot be decoded. That separates unreadable from missing.
    file.write("\x89PNG\r\n\x1a\nnot really");
    // Closing flushes the bytes, so the engine finds them on disk.
    file.close();

    const struct {
        QString imageFile;
        int problem;
        const char *toolTip;
    } cases[] = {
        {good, VTL_IMAGE_OK, ""},
        {folder.filePath(QStringLiteral("gone.png")), VTL_IMAGE_MISSING, "The image file cannot be found."},
        {broken, VTL_IMAGE_UNREADABLE, "The image file cannot be read."},
    };
    QWidget dialog;
    PreviewBox box(&dialog, TwipsRect{0, 0, 1000, 1000});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.imageFile.toStdString());
        const QImage picture = drawImageMaterial(c.imageFile);
        // A picture comes back even for a bad image file, and the reason travels with that
        // picture, which is how the box can read it in showPicture.
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(imageProblemOf(picture), c.problem);
        box.showPicture(picture);
        EXPECT_EQ(box.toolTip(), QString::fromLatin1(c.toolTip));
    }
    // The last case left a message in the tool tip, so this shows that a null picture clears it.
    box.showPicture(QImage());
    EXPECT_EQ(box.toolTip(), QString()) << "an empty box has nothing to explain";
}
