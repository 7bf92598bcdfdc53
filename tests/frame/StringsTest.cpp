// The string table, the satellite translation and translateForm, with small
// translations compiled by lrelease for each case.
#include "frame/dialogs/Controls.h"
#include "frame/strings/Strings.h"
#include "frame/strings/clsResource.h"
#include "testkit/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

using namespace vantorel;

namespace {

// A user control with a published Caption, as the dialogs' frames have.
class CaptionedControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    using QWidget::QWidget;
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

private:
    QString m_caption;
};

// Compiles an ID-based translation holding texts into a .qm file at path.
void compileTranslation(const std::map<int, QString> &texts, const QString &path)
{
    // Holds only the .ts source and vanishes with this function. The .qm is written straight to
    // path and outlives it.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("t.ts"));
    QFile file(ts);
    // A failed ASSERT leaves only this helper, which has to return void for that; the calling test
    // carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\" language=\"de_DE\"><context><name></name>\n");
    // With -idbased the id attribute is the key, so the source text can be the same for all
    // messages. The text is escaped because a bare & or < would break the XML. The number is
    // filled in first, as it cannot bring in a place marker for the second arg to replace.
    for (const auto &[id, text] : texts)
        xml += QStringLiteral("<message id=\"%1\"><source>x</source><translation>%2</translation></message>\n")
                   .arg(id)
                   .arg(text.toHtmlEscaped());
    xml += QStringLiteral("</context></TS>\n");
    file.write(xml.toUtf8());
    // Closing writes out what is still buffered, before lrelease opens the file.
    file.close();
    // Taken from the Qt in use, so the tool need not be on the search path.
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    QProcess process;
    process.start(lrelease, {QStringLiteral("-idbased"), QStringLiteral("-silent"), ts, QStringLiteral("-qm"), path});
    // Also false when lrelease could not be started, so a missing tool fails here and not at the
    // exit code.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

QString componentQm() { return testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"); }

// Each test starts with the translation it installs, or with none.
class Strings : public ::testing::Test {
protected:
    // An empty map means no translation, so a test that installs nothing sees the English
    // defaults.
    void SetUp() override { useTranslation({}); }
    void TearDown() override
    {
        QFile::remove(componentQm());
        reopenStringLibrary();
    }
    // The three steps depend on their order. The old file goes first, so that an empty map really
    // leaves none; the new one is compiled in its place; and only the reopening makes the library
    // take notice. Tests may call this again halfway through to change the translation.
    static void useTranslation(const std::map<int, QString> &texts)
    {
        QFile::remove(componentQm());
        if (!texts.empty())
            compileTranslation(texts, componentQm());
        reopenStringLibrary();
    }
};

TEST_F(Strings, TheTableHoldsEveryIdOnceAndNamesEachOfTheSixtyFourTexts)
{
    QSet<int> ids;
    int named = 0;
    for (const StringRow &row : stringRows()) {
        EXPECT_FALSE(ids.contains(row.id)) << row.id;
        ids.insert(row.id);
        EXPECT_FALSE(QString::fromUtf8(row.english).isEmpty()) << row.id;
        // Adds one for a row that fills a member of StringTable. Rows without a variable can be
        // reached by their ID alone.
        named += row.variable != nullptr;
    }
    // The published IDs, and ten of the component's own: the tree's search
    // field, the renaming of a material file, the mapping page's "Render
    // Options", the material editor's "Material Name", the deleting of a
    // material file without a trash and the refusal to remove a shipped
    // material; the help window's ten; the line of the Remove question that
    // names the file going to the trash; the message boxes' Yes and No; and
    // the two tool tips of a number box whose text is not read as typed;
    // the preview's three tool tips for an image the engine did not draw;
    // the library page's Grid box and the grid's Up with its tip.
    EXPECT_EQ(ids.size(), 198 + 10 + 10 + 1 + 2 + 2 + 3 + 3);
    // A new named text needs a member, a row that points to it, and this count and the size check
    // below raised together.
    EXPECT_EQ(named, 64);
    // Every member of the table is filled by exactly one row.
    EXPECT_EQ(sizeof(StringTable), 64 * sizeof(QString));
    // 20 is the ID of the translated font family. The table has no English row for it, so a form
    // without a translation keeps its own font.
    EXPECT_EQ(findStringRow(20), nullptr);
    EXPECT_EQ(findStringRow(5002), nullptr);
}

TEST_F(Strings, WithoutATranslationEveryTextIsItsEnglishDefault)
{
    // A text can be had in two ways, by ID through uiString and by member through strings(); both
    // must give the default.
    for (const StringRow &row : stringRows()) {
        EXPECT_EQ(uiString(row.id), QString::fromUtf8(row.english)) << row.id;
        if (row.variable) {
            // row.variable is a pointer to a member, so this reads the very field that the row is
            // meant to fill.
            EXPECT_EQ(strings().*row.variable, QString::fromUtf8(row.english)) << row.id;
        }
    }
    EXPECT_EQ(strings().timeZonePrefix, QStringLiteral("UTC"));
    EXPECT_EQ(strings().lowQuality, QStringLiteral("Low Quality"));
    EXPECT_EQ(strings().veryHighQuality, QStringLiteral("Very High Quality"));
    // An ID that the table does not know gives an empty text and not an error.
    EXPECT_EQ(uiString(5002), QString());
}

TEST_F(Strings, ATranslationHoldingOneIdChangesOnlyThatText)
{
    useTranslation({{6001, QStringLiteral("Rendereinstellungen")}});
    EXPECT_EQ(uiString(6001), QStringLiteral("Rendereinstellungen"));
    // The fallback works text by text: a translation that lacks an ID does not empty it, nor does
    // it turn the other texts back to English.
    EXPECT_EQ(uiString(6002), QStringLiteral("Rendering"));
    EXPECT_EQ(strings().floor, QStringLiteral("Floor"));
}

TEST_F(Strings, TheNamedTextsComeFromTheTranslation)
{
    useTranslation({{6026, QStringLiteral("Niedrige Qualität")}, {9008, QStringLiteral("UTC")}});
    EXPECT_EQ(strings().lowQuality, QStringLiteral("Niedrige Qualität"));
    // The translation holds no text for this member, so it must fall back on its own beside the
    // translated one.
    EXPECT_EQ(strings().mediumQuality, QStringLiteral("Medium Quality"));
}

TEST_F(Strings, GetStringFallsBackAndCutsAsTheLibraryContractSays)
{
    // Longer than the 256 used below, so that the cut shows.
    const QString longText(300, QLatin1Char('w'));
    useTranslation({{6001, QStringLiteral("Titel")}, {6002, longText}, {6003, QString()}});
    // maxLength counts the terminator, so n leaves room for n - 1 characters: 3 gives "Ti" and 256
    // gives 255 letters. A length of 1 still counts as success with an empty text, while 0 gives
    // the fallback. The last ID is 71537, whose low 16 bits are 6001, so cutting it down to 16
    // bits would wrongly find "Titel".
    struct Case {
        int id;
        int maxLength;
        QString expected;
    } cases[] = {
        {6001, 256, QStringLiteral("Titel")},
        {6001, 3, QStringLiteral("Ti")},   // the buffer includes the terminator
        {6001, 1, QString()},              // room for the terminator only
        {6001, 0, QStringLiteral("fb")},   // no room at all
        {6002, 256, longText.left(255)},
        {6003, 256, QStringLiteral("fb")}, // an empty translation
        {6004, 256, QStringLiteral("fb")}, // an ID the translation lacks
        {0, 256, QStringLiteral("fb")},
        {-6001, 256, QStringLiteral("fb")},
        {6001 + 65536, 256, QStringLiteral("fb")}, // beyond the 16-bit IDs
    };
    for (const Case &c : cases)
        EXPECT_EQ(getString(c.id, QStringLiteral("fb"), c.maxLength), c.expected) << c.id << " " << c.maxLength;
}

TEST_F(Strings, CuttingNeverSplitsACharacter)
{
    // The character in the middle lies beyond U+FFFF and takes two QChars, so the whole text is
    // six units long.
    useTranslation({{6001, QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd")}});
    // There is room for three units, which would end between the two halves of the character, so
    // it is dropped whole and only two remain.
    EXPECT_EQ(getString(6001, QString(), 4), QStringLiteral("ab"));
    // One more unit of room and the pair fits: two letters plus two halves make four.
    EXPECT_EQ(getString(6001, QString(), 5), QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600"));
}

TEST_F(Strings, ALibraryThatIsMissingOrNoTranslationIsIgnored)
{
    QTemporaryDir dir;
    // A resource of its own, so that opening and closing it leaves the shared library alone.
    clsResource resource;
    resource.openLibrary(dir.filePath(QStringLiteral("missing.qm")));
    EXPECT_FALSE(resource.isOpen());

    const QString garbage = dir.filePath(QStringLiteral("garbage.qm"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be read, so only its content can make openLibrary turn it down.
    file.write(QByteArray(4096, '\x3c'));
    // Closed first, so that the bytes are on disk when openLibrary reads them.
    file.close();
    resource.openLibrary(garbage);
    EXPECT_FALSE(resource.isOpen());
    // A resource with no file open still answers, giving the caller's fallback.
    EXPECT_EQ(resource.getString(6001, QStringLiteral("fb"), 256), QStringLiteral("fb"));

    const QString good = dir.filePath(QStringLiteral("good.qm"));
    compileTranslation({{101, QStringLiteral("Gut")}}, good);
    resource.openLibrary(good);
    EXPECT_TRUE(resource.isOpen());
    EXPECT_EQ(resource.getString(101, QStringLiteral("OK"), 256), QStringLiteral("Gut"));
    // Opening another file closes the first, even when the second fails.
    resource.openLibrary(garbage);
    EXPECT_EQ(resource.getString(101, QStringLiteral("OK"), 256), QStringLiteral("OK"));
    // Opened again because closeLibrary needs an open file to prove anything.
    resource.openLibrary(good);
    resource.closeLibrary();
    EXPECT_FALSE(resource.isOpen());
    EXPECT_EQ(resource.getString(101, QStringLiteral("OK"), 256), QStringLiteral("OK"));
}

TEST_F(Strings, OnlyTheComponentFolderIsSearched)
{
    // A translation in the working folder is not the component's.
    QTemporaryDir dir;
    compileTranslation({{101, QStringLiteral("Gut")}}, dir.filePath(QStringLiteral("VantorelStrings.qm")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The working folder must still be the temporary one here, since a lookup by relative path
    // would find the file just at this moment. It is set back right afterwards, before the check
    // and before the folder is deleted.
    reopenStringLibrary();
    QDir::setCurrent(previous);
    EXPECT_EQ(uiString(101), QStringLiteral("OK"));
}

// translateForm, control kind by control kind.

struct LabelCase {
    // A QVariant, so that a case can give the tag as a text, as an integer or not at all.
    QVariant tag;
    QString expected;
};

TEST_F(Strings, ALabelTakesItsIdFromAWholeNumberTagOnly)
{
    useTranslation({{4010, QStringLiteral("Name (de):")}});
    const LabelCase cases[] = {
        {QStringLiteral("4010"), QStringLiteral("Name (de):")},
        {QStringLiteral(" 4010 "), QStringLiteral("Name (de):")},
        {4010, QStringLiteral("Name (de):")},
        {QStringLiteral("4010abc"), QStringLiteral("own")}, // a number followed by letters
        {QStringLiteral(""), QStringLiteral("own")},
        {QVariant(), QStringLiteral("own")},
        {QStringLiteral("Help_Topic"), QStringLiteral("own")},
        {QStringLiteral("70000"), QStringLiteral("own")},   // no 16-bit ID
        {QStringLiteral("4011"), QStringLiteral("own")},    // untranslated: the label keeps its text
    };
    for (const LabelCase &c : cases) {
        QWidget form;
        auto *label = new QLabel(QStringLiteral("own"), &form);
        // An invalid QVariant removes a dynamic property, so that case tests a label without any
        // tag.
        label->setProperty("tag", c.tag);
        translateForm(&form);
        EXPECT_EQ(label->text(), c.expected) << c.tag.toString().toStdString();
    }
}

TEST_F(Strings, OtherControlsTakeTheLeadingNumberOfTagAndToolTip)
{
    useTranslation({{4008, QStringLiteral("Hinzufügen")}, {4009, QStringLiteral("Löschen")}});
    // tag leads to the caption and toolTip to the tool tip, each without regard to the other. Only
    // a number at the very start counts: " +4008.2 x" is read as 4008.2 and gives ID 4008, while
    // "Help4008" starts with letters and gives none. A label is stricter and refuses "4010abc".
    struct Case {
        QString tag;
        QString toolTip;
        QString caption;
        QString toolTipAfter;
    } cases[] = {
        {QStringLiteral("4008"), QString(), QStringLiteral("Hinzufügen"), QString()},
        {QStringLiteral("4008Help"), QString(), QStringLiteral("Hinzufügen"), QString()},
        {QStringLiteral(" +4008.2 x"), QString(), QStringLiteral("Hinzufügen"), QString()},
        {QStringLiteral("Help4008"), QString(), QStringLiteral("own"), QString()},
        {QString(), QStringLiteral("4009 remove it"), QStringLiteral("own"), QStringLiteral("Löschen")},
        {QString(), QStringLiteral("Removes the light"), QStringLiteral("own"), QStringLiteral("Removes the light")},
        {QStringLiteral("4008"), QStringLiteral("4009"), QStringLiteral("Hinzufügen"), QStringLiteral("Löschen")},
    };
    for (const Case &c : cases) {
        QWidget form;
        auto *button = new QPushButton(QStringLiteral("own"), &form);
        auto *group = new QGroupBox(QStringLiteral("own"), &form);
        auto *control = new CaptionedControl(&form);
        control->setCaption(QStringLiteral("own"));
        // The three kinds keep their caption in different places: a button's text, a group box's
        // title and the published Caption property. The casts give the list a single element type.
        for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(group),
                           static_cast<QWidget *>(control)}) {
            w->setProperty("tag", c.tag);
            w->setToolTip(c.toolTip);
        }
        translateForm(&form);
        const std::string name = (c.tag + QLatin1Char('|') + c.toolTip).toStdString();
        EXPECT_EQ(button->text(), c.caption) << name;
        EXPECT_EQ(group->title(), c.caption) << name;
        EXPECT_EQ(control->caption(), c.caption) << name;
        EXPECT_EQ(button->toolTip(), c.toolTipAfter) << name;
    }
}

TEST_F(Strings, AControlBuiltWithoutTextGetsTheEnglishDefault)
{
    QWidget form;
    form.setProperty("tag", 6001);
    auto *label = new QLabel(&form);
    label->setProperty("tag", 6049);
    auto *button = new QPushButton(&form);
    button->setProperty("tag", QStringLiteral("101"));
    auto *unknown = new QPushButton(&form);
    // Neither the table nor a translation has this ID, so the button stays empty and does not show
    // the number.
    unknown->setProperty("tag", QStringLiteral("5002"));
    translateForm(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Render Settings"));
    EXPECT_EQ(label->text(), QStringLiteral("Latitude"));
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_EQ(unknown->text(), QString());
}

TEST_F(Strings, TheFormCaptionNeedsANumericTag)
{
    useTranslation({{6001, QStringLiteral("Rendereinstellungen")}});
    QWidget numbered;
    numbered.setWindowTitle(QStringLiteral("Render Settings"));
    numbered.setProperty("tag", QStringLiteral("6001"));
    QWidget named;
    named.setWindowTitle(QStringLiteral("Own"));
    // The tag can also be a name, as this one is. It holds no ID, so the window keeps its title.
    named.setProperty("tag", QStringLiteral("RenderSettings"));
    translateForm(&numbered);
    translateForm(&named);
    EXPECT_EQ(numbered.windowTitle(), QStringLiteral("Rendereinstellungen"));
    EXPECT_EQ(named.windowTitle(), QStringLiteral("Own"));
}

TEST_F(Strings, MenusTabsToolBarsAndListViewsCarryTheirIdsWhereTheirKindKeepsThem)
{
    useTranslation({{5100, QStringLiteral("Neu")},
                    {5101, QStringLiteral("Bearbeiten")},
                    {6002, QStringLiteral("Darstellung")},
                    {6003, QStringLiteral("Schatten")},
                    {3002, QStringLiteral("Layername")}});
    QWidget form;
    auto *menuBar = new QMenuBar(&form);
    // Menus and their items carry the ID as their own text, so the number itself is replaced.
    // "Plain" is no number and stays.
    QMenu *menu = menuBar->addMenu(QStringLiteral("5101"));
    QAction *item = menu->addAction(QStringLiteral("5100"));
    QAction *plain = menu->addAction(QStringLiteral("Plain"));

    auto *tabs = new QTabBar(&form);
    tabs->addTab(QStringLiteral("Rendering"));
    // A tab's ID sits in its data while its tool tip holds another as text, so the two are
    // translated separately: 6002 for the caption and 6003 for the tip.
    tabs->setTabData(0, 6002);
    tabs->setTabToolTip(0, QStringLiteral("6003"));
    tabs->addTab(QStringLiteral("Site"));
    tabs->setTabData(1, QStringLiteral("RenderSettings_Site")); // a help topic, not an ID

    auto *toolBar = new QToolBar(&form);
    QAction *tool = toolBar->addAction(QStringLiteral("n"));
    // For a tool bar button the ID is in the tool tip, and the translated tip takes its place.
    tool->setToolTip(QStringLiteral("5100"));

    auto *list = new QTreeWidget(&form);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Layer Name"), QStringLiteral("Other")});
    // Column IDs sit in the header item under Qt::UserRole, one for each column. The second column
    // holds a text that is no number, so its heading must stay.
    list->headerItem()->setData(0, Qt::UserRole, 3002);
    list->headerItem()->setData(1, Qt::UserRole, QStringLiteral("x"));

    translateForm(&form);
    EXPECT_EQ(menu->title(), QStringLiteral("Bearbeiten"));
    EXPECT_EQ(item->text(), QStringLiteral("Neu"));
    EXPECT_EQ(plain->text(), QStringLiteral("Plain"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Darstellung"));
    EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("Schatten"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Site"));
    EXPECT_EQ(tool->toolTip(), QStringLiteral("Neu"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Layername"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Other"));
}

TEST_F(Strings, IdsTwentyAndTwentyOneGiveEveryControlTheTranslatedFont)
{
    QWidget plainForm;
    // A family and size unlike the translated ones, so that it shows whether the form's font was
    // kept or replaced.
    QFont own(QStringLiteral("DejaVu Serif"), 13);
    plainForm.setFont(own);
    auto *plainLabel = new QLabel(&plainForm);
    translateForm(&plainForm);
    EXPECT_EQ(plainLabel->font().family(), QStringLiteral("DejaVu Serif")) << "no font IDs: the form's own font";
    EXPECT_EQ(plainLabel->font().pointSize(), 13);

    // ID 20 gives the font's family and 21 its point size, written as text.
    useTranslation({{20, QStringLiteral("DejaVu Sans Mono")}, {21, QStringLiteral("11")}});
    QWidget form;
    form.setFont(own);
    auto *label = new QLabel(&form);
    auto *button = new QPushButton(&form);
    // A font set on the button itself would not follow the form's by inheritance, so translateForm
    // has to reach this control directly. The bold goes along with the old font.
    button->setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
    translateForm(&form);
    for (QWidget *w : {static_cast<QWidget *>(&form), static_cast<QWidget *>(label), static_cast<QWidget *>(button)}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(w->font().pointSize(), 11);
    }
    EXPECT_FALSE(button->font().bold()) << "every control shares the form's font";

    // The size is no number and the family is missing, so neither may change the form's font: it
    // stays at 13 points.
    useTranslation({{21, QStringLiteral("big")}});
    QWidget badSize;
    badSize.setFont(own);
    translateForm(&badSize);
    EXPECT_EQ(badSize.font().pointSize(), 13);
}

TEST_F(Strings, AControlWithAFontStyleKeepsItOnTheTranslatedFont)
{
    useTranslation({{20, QStringLiteral("DejaVu Sans Mono")}, {21, QStringLiteral("10")}});
    QWidget form;
    auto *title = new QLabel(&form);
    // The style is kept apart from the font and applied on top of the translated one, 10 points
    // times 1.5 being 15. That is why this bold survives, while one set through setFont is lost.
    Controls::setFontStyle(title, {.scale = 1.5, .bold = true});
    translateForm(&form);
    EXPECT_EQ(title->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(title->font().pointSizeF(), 15);
    EXPECT_TRUE(title->font().bold());
}

} // namespace

#include "StringsTest.moc"
