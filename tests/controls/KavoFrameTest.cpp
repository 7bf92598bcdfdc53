// The group frame: what it paints, when its caption shows, its settings.
#include "controls/KavoFrame.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using vantorel::KavoFrame;
using vantorel::PropertyBag;

// The frame's own painting, without the caption label drawn over it.
QImage paint(KavoFrame &frame)
{
    // RGB32 pixels read back fully opaque, as QColor::rgb() values are, so the two can be compared
    // directly.
    QImage image(frame.size(), QImage::Format_RGB32);
    // Leaving out DrawChildren keeps the label away from the gap. DrawWindowBackground is needed
    // because a new QImage starts with uninitialised pixels, which could match a line colour by
    // chance.
    frame.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// Both colours come from the frame's own palette, so the expected pixels follow whatever style the
// tests run under.
QRgb shadowOf(const QWidget &w) { return w.palette().color(QPalette::Dark).rgb(); }
QRgb highlightOf(const QWidget &w) { return w.palette().color(QPalette::Light).rgb(); }

// Neither only rules out the two line colours; it does not ask for a particular background.
struct Pixel {
    int x, y;
    enum { Shadow, Highlight, Neither } expected;
};

struct PaintCase {
    const char *what;
    QString caption;
    int borderStyle;
    QSize size;
    std::vector<Pixel> pixels;
};

// Frame 200 x 100: y0 = 6 (half the 13-pixel caption height, halves to even),
// W = 198, H = 98; the caption label starts at x = 10, so a = 8.
TEST(KavoFrame, PaintsTheEtchedRectangleWithAGapForTheCaption)
{
    // Each edge is a shadow line with a highlight line one pixel to the right and below: the top
    // at y = 6 and 7, the right edge at x = 198 and 199, the bottom at y = 98 and 99. The 60 x 40
    // frame has W = 58 and H = 38, so its gap runs up to x = 57 and the shadow is back at 58.
    const std::vector<PaintCase> cases = {
        {"with a caption, the top edge stops before the label and resumes after it",
         QStringLiteral("Group"), 1, {200, 100},
         {{0, 6, Pixel::Shadow}, {7, 6, Pixel::Shadow}, {8, 6, Pixel::Neither}, {9, 6, Pixel::Neither},
          {1, 7, Pixel::Highlight}, {7, 7, Pixel::Highlight}, {197, 6, Pixel::Shadow}, {197, 7, Pixel::Highlight},
          {0, 5, Pixel::Neither}}},
        {"without a caption, the top edge is whole", QString(), 1, {200, 100},
         {{0, 6, Pixel::Shadow}, {8, 6, Pixel::Shadow}, {100, 6, Pixel::Shadow}, {198, 6, Pixel::Shadow},
          {1, 7, Pixel::Highlight}, {197, 7, Pixel::Highlight}, {199, 6, Pixel::Highlight}}},
        {"left, bottom and right edges, end points left out", QString(), 1, {200, 100},
         {{0, 98, Pixel::Shadow}, {0, 99, Pixel::Highlight}, {1, 97, Pixel::Highlight}, {1, 98, Pixel::Shadow},
          {198, 98, Pixel::Shadow}, {199, 99, Pixel::Highlight}, {198, 50, Pixel::Shadow}, {199, 50, Pixel::Highlight},
          {198, 99, Pixel::Highlight}}},
        {"a caption wider than the frame closes the gap at W", QStringLiteral("A caption far wider than its frame"), 1,
         {60, 40}, {{57, 6, Pixel::Neither}, {58, 6, Pixel::Shadow}, {0, 6, Pixel::Shadow}, {58, 38, Pixel::Shadow}}},
        {"border style 0 draws nothing", QStringLiteral("Group"), 0, {200, 100},
         {{0, 6, Pixel::Neither}, {198, 50, Pixel::Neither}, {0, 98, Pixel::Neither}, {199, 99, Pixel::Neither}}},
    };
    for (const PaintCase &c : cases) {
        // A new frame for each case, so no caption or border style carries over.
        KavoFrame frame;
        frame.resize(c.size);
        frame.setCaption(c.caption);
        frame.setBorderStyle(c.borderStyle);
        const QImage image = paint(frame);
        // If a palette gave both roles one colour, the pixel checks below could not tell shadow
        // from highlight.
        ASSERT_NE(shadowOf(frame), highlightOf(frame));
        for (const Pixel &p : c.pixels) {
            const QRgb at = image.pixel(p.x, p.y);
            switch (p.expected) {
            case Pixel::Shadow: EXPECT_EQ(at, shadowOf(frame)) << c.what << " at " << p.x << "," << p.y; break;
            case Pixel::Highlight: EXPECT_EQ(at, highlightOf(frame)) << c.what << " at " << p.x << "," << p.y; break;
            case Pixel::Neither:
                EXPECT_NE(at, shadowOf(frame)) << c.what << " at " << p.x << "," << p.y;
                EXPECT_NE(at, highlightOf(frame)) << c.what << " at " << p.x << "," << p.y;
                break;
            }
        }
    }
}

// The frame is never shown, so isVisible() would be false throughout. isVisibleTo(&frame) asks
// whether the label would show if the frame did.
TEST(KavoFrame, TheCaptionShowsOnlyWhenNotEmptyAndTheFrameIsDrawn)
{
    KavoFrame frame;
    EXPECT_EQ(frame.BorderStyle(), 1) << "a new frame is drawn";
    EXPECT_FALSE(frame.captionLabel()->isVisibleTo(&frame));
    frame.setCaption(QStringLiteral("Floor"));
    EXPECT_TRUE(frame.captionLabel()->isVisibleTo(&frame));
    // Style 0 hides the label but keeps its text, which is why going back to 1 needs no new
    // caption.
    frame.setBorderStyle(0);
    EXPECT_FALSE(frame.captionLabel()->isVisibleTo(&frame));
    EXPECT_EQ(frame.Caption(), QStringLiteral("Floor"));
    frame.setBorderStyle(1);
    EXPECT_TRUE(frame.captionLabel()->isVisibleTo(&frame)) << "back to 1 shows the caption again";
    frame.setCaption(QString());
    EXPECT_FALSE(frame.captionLabel()->isVisibleTo(&frame));
}

TEST(KavoFrame, ControlsAreTheContainedOnesInOrder)
{
    KavoFrame frame;
    auto *first = new QPushButton(&frame);
    auto *second = new QPushButton(&frame);
    new QPushButton(first); // a grandchild is not contained in the frame itself
    // The caption label sits in the frame too but is not listed, so just the two buttons are
    // expected, in the order they were made. The frame owns them as their Qt parent and deletes
    // them.
    EXPECT_EQ(frame.Controls(), (QList<QWidget *>{first, second}));
}

TEST(KavoFrame, StoredSettingsReadWhatTheyCanAndWriteEverySetting)
{
    KavoFrame frame;
    PropertyBag stored;
    // Written in lower case on purpose: the frame reads it as "Caption", so names are matched
    // without regard to case.
    stored.write(QStringLiteral("caption"), QStringLiteral("Site"));
    // Converting this text to a number gives 0, which would switch the border off. The frame has
    // to notice the failed conversion and keep 1.
    stored.write(QStringLiteral("BorderStyle"), QStringLiteral("not a number"));
    frame.readProperties(stored);
    EXPECT_EQ(frame.Caption(), QStringLiteral("Site"));
    EXPECT_EQ(frame.BorderStyle(), 1) << "an unreadable setting leaves the default";

    // Reading may have marked the settings as changed, so the mark is taken away first and can
    // then only come from setBorderStyle.
    frame.clearSettingsChanged();
    frame.setBorderStyle(0);
    EXPECT_TRUE(frame.settingsChanged());
    PropertyBag saved;
    frame.writeProperties(saved);
    EXPECT_EQ(saved.read(QStringLiteral("Caption"), {}).toString(), QStringLiteral("Site"));
    EXPECT_EQ(saved.read(QStringLiteral("BorderStyle"), {}).toInt(), 0);

    // An empty bag gives the defaults of a new frame: drawn, without a caption.
    KavoFrame fresh;
    fresh.readProperties(PropertyBag());
    EXPECT_EQ(fresh.BorderStyle(), 1);
    EXPECT_TRUE(fresh.Caption().isEmpty());
}

} // namespace
