// The lighting dialog driven as a user drives it, over a host's light list.
#include "frame/DateTime.h"
#include "testkit/ModalDriver.h"

#include <vantorel/Lighting.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

const QString Dialog = QStringLiteral("LightingDialog");

class LightingDialogTest : public ::testing::Test {
protected:
    void SetUp() override { lighting->DoUnload(); }
    void TearDown() override { lighting->DoUnload(); }

    std::shared_ptr<Lighting> lighting = std::make_shared<Lighting>();
    testkit::ModalDriver driver;
};

TEST_F(LightingDialogTest, Look)
{
    lighting->AddLight("Lamp", PointLight, ViewCoord, 0x00FFFF, 80, 30, 10000, 20, 5, Date{45000.5});
    lighting->AddLight("Sun", PointLight, WorldCoord, 0xEEFFFF, 80, 180, 1e8, 60, 0, Date{45000.5});
    driver.on(Dialog, [](QWidget &w) {
        w.grab().save("/tmp/i13/point.png");
        testkit::choose(w, "LightList", "Sun");
        w.grab().save("/tmp/i13/distant.png");
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

} // namespace
