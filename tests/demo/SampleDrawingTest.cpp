#include "document/SampleDrawing.h"

#include "testkit/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace demo;

TEST(SampleDrawing, HasAFullColorTableAndEntitiesOnItsLayers)
{
    const Drawing drawing = sampleDrawing();
    for (int32_t i = 1; i <= ColorTableSize; ++i)
        EXPECT_FALSE(drawing.colorAt(i).description.isEmpty()) << i;
    EXPECT_EQ(drawing.colorAt(1).color, 255);        // red
    EXPECT_EQ(drawing.colorAt(5).color, 255 << 16);  // blue
    EXPECT_EQ(drawing.colorAt(255).color, 0xFFFFFF); // the last gray is white
    for (const Entity &e : drawing.entities)
        EXPECT_TRUE(std::any_of(drawing.layers.begin(), drawing.layers.end(),
                                [&](const Layer &l) { return l.name == e.layer; }))
            << e.name.toStdString();
}

// The sample shows the material dialogs on real materials, so every one it
// names must be in the library the component ships.
TEST(SampleDrawing, NamesOnlyMaterialsOfTheShippedLibrary)
{
    const Drawing drawing = sampleDrawing();
    QStringList names{drawing.background.material};
    for (const Entity &e : drawing.entities)
        names << e.material;
    for (const Layer &l : drawing.layers)
        names << l.material;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        const QString file = testkit::builtComponentFolder() + QStringLiteral("/Textures/") +
                             QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        EXPECT_TRUE(QFileInfo::exists(file)) << name.toStdString();
    }
}
