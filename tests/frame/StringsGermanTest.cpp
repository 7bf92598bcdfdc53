// The German translation the component ships: complete, and what a form
// looks like with it and without it.
#include "frame/strings/Strings.h"
#include "frame/strings/clsResource.h"
#include "render/TimeZones.h"
#include "testkit/TestEnvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The file in the build's folder. Tests that want the component to use it must copy it to
// VantorelStrings.qm in the folder the component searches.
QString shippedGerman() { return testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"); }

// A site page as the render settings dialog builds it: only tags, no texts.
struct SiteForm {
    SiteForm()
    {
        // Some tags here are integers and others are texts, and translateForm has to read both.
        form.setProperty("tag", 6001);
        auto *layout = new QGridLayout(&form);
        auto *site = new QGroupBox(&form);
        site->setProperty("tag", QStringLiteral("6047"));
        auto *siteLayout = new QGridLayout(site);
        for (int id : {6048, 6049, 6050, 6051}) {
            auto *label = new QLabel(site);
            label->setProperty("tag", id);
            labels << label;
            siteLayout->addWidget(label, siteLayout->rowCount(), 0);
        }
        zones = new QComboBox(site);
        siteLayout->addWidget(zones, siteLayout->rowCount(), 0);
        layout->addWidget(site, 0, 0, 1, 2);
        ok = new QPushButton(&form);
        ok->setProperty("tag", QStringLiteral("101"));
        cancel = new QPushButton(&form);
        cancel->setProperty("tag", QStringLiteral("102"));
        layout->addWidget(ok, 1, 0);
        layout->addWidget(cancel, 1, 1);
        translateForm(&form);
        fillTimeZones(*zones);
        // Copied now because the group box is only a local of this constructor, while texts() runs
        // later.
        groupTitle = site->title();
    }
    // The order is a contract with the expected lists in the test: window title, group title, the
    // four labels by rising ID, the two buttons, then the first time zone.
    QStringList texts() const
    {
        QStringList all{form.windowTitle(), groupTitle};
        for (const QLabel *label : labels)
            all << label->text();
        all << ok->text() << cancel->text() << zones->itemText(0);
        return all;
    }
    // Parent of the other widgets, directly or through the group box, so it deletes them and the
    // pointers below are good only as long as it lives.
    QDialog form;
    QList<QLabel *> labels;
    QComboBox *zones;
    QPushButton *ok;
    QPushButton *cancel;
    QString groupTitle;
};

class ShippedGerman : public ::testing::Test {
protected:
    // The file must go before the library is reopened. The other way round the German file would
    // be loaded again and reach the tests that follow.
    void TearDown() override
    {
        QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
        reopenStringLibrary();
    }
};

TEST_F(ShippedGerman, TranslatesEveryIdAndKeepsTheTimeZonePrefixThreeLong)
{
    // A resource of its own reads the shipped file in place, without touching the library the
    // component shares.
    clsResource german;
    german.openLibrary(shippedGerman());
    ASSERT_TRUE(german.isOpen()) << shippedGerman().toStdString();
    // The fallback is empty, so an ID that the translation lacks or leaves empty shows up as an
    // empty text and is reported by its number.
    for (const StringRow &row : stringRows())
        EXPECT_NE(german.getString(static_cast<int16_t>(row.id), QString(), 256), QString()) << row.id;
    EXPECT_EQ(german.getString(TimeZonePrefixId, QString(), 256).size(), TimeZonePrefixLength);
    // The dialogs keep their own font in German.
    EXPECT_EQ(german.getString(FontFaceId, QStringLiteral("own"), 256), QStringLiteral("own"));
}

TEST_F(ShippedGerman, AFormReadsGermanWithTheTranslationAndEnglishWithout)
{
    reopenStringLibrary();
    // Taken while no translation is in the component's folder, so it must come before the copy
    // below.
    const QStringList english = SiteForm().texts();
    EXPECT_EQ(english, QStringList({"Render Settings", "Site Location", "Nearest Major City", "Latitude", "Longitude",
                                    "Time Zone", "OK", "Cancel", "UTC-12:00"}));

    // QFile::copy refuses to overwrite, so a file left behind by an earlier test would stop this
    // one here.
    ASSERT_TRUE(QFile::copy(shippedGerman(), testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm")));
    reopenStringLibrary();
    // Built only after the reopening, because the form is translated inside its constructor and
    // does not change afterwards.
    SiteForm german;
    EXPECT_EQ(german.texts(), QStringList({"Rendereinstellungen", "Geografische Lage", "Nächste Großstadt",
                                           "Breitengrad", "Längengrad", "Zeitzone", "OK", "Abbrechen", "UTC-12:00"}));
    // The named texts must follow the reopening as well, not just the texts looked up by tag.
    EXPECT_EQ(strings().veryHighQuality, QStringLiteral("Sehr hohe Qualität"));
}

} // namespace
