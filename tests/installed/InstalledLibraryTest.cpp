// An installed component as its user meets it: the shipped library is
// read-only, the user's own below XDG_DATA_HOME takes every change, and the
// dialogs refuse to remove a shipped material. Run with a home of its own
// (HOME, XDG_DATA_HOME), as a user who cannot write the installation.
#include "testkit/ModalDriver.h"

#include <vantorel/MaterialsProperties.h>
#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

const QString Shipped = QStringLiteral(VANTOREL_DATA_DIR "/Textures");

// Every shipped file with the SHA-256 of its bytes.
QMap<QString, QByteArray> digests()
{
    QMap<QString, QByteArray> found;
    QDirIterator files(Shipped, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            found.insert(file.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return found;
}

QStringList libraryMaterials(vantorel::MaterialsProperties &assignment)
{
    const std::shared_ptr<vantorel::SortedStringList> list = assignment.getLibraryMaterials();
    QStringList names;
    for (int32_t i = 1; i <= list->Count(); ++i)
        names << list->item(i);
    return names;
}

} // namespace

TEST(InstalledLibrary, WritesGoToTheUsersLibraryAndShippedMaterialsCannotBeRemoved)
{
    const QMap<QString, QByteArray> before = digests();
    ASSERT_FALSE(before.isEmpty()) << "no shipped library in " << Shipped.toStdString();
    auto assignment = std::make_shared<vantorel::MaterialsProperties>();
    const QString user = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vantorel/Textures");
    EXPECT_EQ(assignment->LibraryPath(), user);
    EXPECT_TRUE(libraryMaterials(*assignment).contains(QStringLiteral("Stones\\White Marble.tex")));
    EXPECT_FALSE(QFileInfo::exists(user)) << "reading must not make the user's library";

    // Remove in the material library dialog: refused, and nothing changes.
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) {
        testkit::choose(w, QStringLiteral("PresetTree"), QStringLiteral("White Marble.tex"));
        testkit::click(w, QStringLiteral("RemoveButton"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(QStringLiteral("ShippedMaterialCannotBeRemoved"), [](QWidget &box) {
        EXPECT_TRUE(testkit::answer(box, QMessageBox::Ok).contains(QStringLiteral("cannot be removed")));
    });
    EXPECT_EQ(assignment->ShowLibrary(QString()), vantorel::MatCancel);

    // A new material and a changed shipped one land in the user's library.
    const std::shared_ptr<vantorel::clsMaterialList> materials = assignment->MaterialList();
    const std::shared_ptr<vantorel::clsMaterial> bench = materials->create();
    bench->settexturepreset(QStringLiteral("Woods\\Garden Bench.tex"));
    bench->setTextureType(QStringLiteral("Wood"));
    bench->save(false);
    const std::shared_ptr<vantorel::clsMaterial> marble = materials->create();
    marble->load(QStringLiteral("Stones\\White Marble.tex"));
    marble->setAmbient(0.5);
    marble->save(false);
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/Woods/Garden Bench.tex")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/Stones/White Marble.tex")));
    EXPECT_TRUE(libraryMaterials(*assignment).contains(QStringLiteral("Woods\\Garden Bench.tex")));
    EXPECT_EQ(digests(), before) << "a shipped file changed";
    assignment->DoUnload();
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
