// Every dialog in every variant, in English and in German, as the keyboard
// and a screen reader meet it: each focusable control has a name, each group
// is announced as a group with its caption, and the buttons, options and
// tabs shown together have access keys that differ.
#include "editor/MaterialEditorDialog.h"
#include "frame/dialogs/AccessKeys.h"
#include "frame/dialogs/ReadingOrder.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "pickers/About.h"
#include "testkit/LibraryFixture.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>
#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/RenderOptions.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

using namespace vantorel;

namespace {

bool isGroup(const QWidget *w)
{
    return w->metaObject()->indexOfProperty("Caption") >= 0 && w->metaObject()->indexOfProperty("BorderStyle") >= 0;
}

// Inputs that stand without a label of their own: the layer picker's one
// list (the window's title says what it holds), the color picker's swatch of
// the chosen color (beside the number box its label names), and in the
// material assignment dialog the preview's shape, the library's search box
// and tree, which have none yet.
const QStringList Unlabelled = {QStringLiteral("LayerList"), QStringLiteral("ColorPreview"),
                                QStringLiteral("previewShape"), QStringLiteral("TreeFilter"),
                                QStringLiteral("PresetTree")};

QString describe(const QWidget *w) { return w->objectName() + QStringLiteral(" (") + w->metaObject()->className() + ')'; }

// The letters and digits text offers as access keys.
QSet<QChar> lettersOf(const QString &text)
{
    QSet<QChar> letters;
    for (QChar c : text)
        if (c.isDigit() || (c.isLetter() && c.toUpper() != c.toLower()))
            letters.insert(c.toUpper());
    return letters;
}

// How many of the texts could have keys of their own at most (a maximum
// matching of texts to their letters, one augmenting path at a time).
int mostKeys(const QStringList &texts)
{
    QHash<QChar, int> owner;
    const std::function<bool(int, QSet<QChar> &)> place = [&](int text, QSet<QChar> &seen) {
        for (QChar c : lettersOf(texts[text])) {
            if (seen.contains(c))
                continue;
            seen.insert(c);
            if (!owner.contains(c) || place(owner[c], seen)) {
                owner[c] = text;
                return true;
            }
        }
        return false;
    };
    int placed = 0;
    for (int i = 0; i < texts.size(); ++i) {
        QSet<QChar> seen;
        placed += place(i, seen) ? 1 : 0;
    }
    return placed;
}

// What is wrong with the shown controls of window, one line each: a
// focusable control without a name, a group not announced with its caption,
// a button, check box, option, tab or input's label with an access key
// another of them has too, fewer of them with keys than their letters allow
// (every one, unless too few letters are shared among too many), and an
// input without a label.
QStringList audit(QWidget &window)
{
    QStringList problems;
    QHash<QChar, QString> keys;
    QStringList texts, unkeyed;
    const auto key = [&](QChar k, const QString &text, const QString &who) {
        texts << text;
        if (k.isNull()) {
            unkeyed << QStringLiteral("\"%1\" %2").arg(text, who);
            return;
        }
        if (keys.contains(k))
            problems << QStringLiteral("key %1 twice: %2 and %3").arg(k).arg(keys[k], text);
        keys.insert(k, text);
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (ReadingOrder::isFocusable(w) && (!face || face->text(QAccessible::Name).trimmed().isEmpty()))
            problems << QStringLiteral("no name: ") + describe(w);
        if (isGroup(w) && !w->property("Caption").toString().isEmpty()
            && (!face || face->role() != QAccessible::Grouping || face->text(QAccessible::Name) != w->property("Caption")))
            problems << QStringLiteral("not a named group: ") + describe(w);
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty()
            && !qobject_cast<QTabBar *>(w->parentWidget()))
            key(AccessKeys::keyOf(button), button->text(), describe(w));
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    key(AccessKeys::keyOf(tabs, i), tabs->tabText(i), describe(w));
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy() && label->buddy()->isVisibleTo(&window)
            && ReadingOrder::isFocusable(label->buddy()))
            key(AccessKeys::keyOf(label), label->text(), describe(w) + QStringLiteral(" for ") + describe(label->buddy()));
    }
    if (!unkeyed.isEmpty() && texts.size() - unkeyed.size() < mostKeys(texts))
        problems << QStringLiteral("no key, though the letters allow %1 more: ").arg(mostKeys(texts) - (texts.size() - unkeyed.size()))
                        + unkeyed.join(QStringLiteral(", "));
    // Every input has a label, or stands in a group or control whose caption tells
    // what it is for and gives it a key where the letters allow (a page is
    // no such group: its tab shows it, it focuses no input). A label the
    // form lays out only later, where no label finds its input by where it
    // stands, shows here.
    QStringList tabTexts;
    for (QTabBar *tabs : window.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            tabTexts << tabs->tabText(i);
    const auto inGroup = [&](const QWidget *input) {
        for (const QWidget *up = input->parentWidget(); up && up != &window; up = up->parentWidget())
            if (up->metaObject()->indexOfProperty("Caption") >= 0 && !up->property("Caption").toString().isEmpty()
                && !tabTexts.contains(up->property("Caption").toString()))
                return true;
        return false;
    };
    // The label of a row of boxes (Name_0, Name_1...) labels the first.
    const auto firstOfRow = [](const QWidget *input) {
        const QString name = input->objectName();
        const qsizetype mark = name.lastIndexOf(QLatin1Char('_'));
        if (mark < 0)
            return input;
        const QWidget *first = input->parentWidget()->findChild<QWidget *>(name.left(mark) + QStringLiteral("_0"));
        return first ? first : input;
    };
    for (QWidget *input : window.findChildren<QWidget *>())
        if (input->isVisibleTo(&window) && ReadingOrder::isInput(input) && !ReadingOrder::labelOf(firstOfRow(input))
            && !inGroup(input) && !Unlabelled.contains(input->objectName()))
            problems << QStringLiteral("no label: ") + describe(input);
    return problems;
}

// Audits window and, for a paged dialog, each of its pages.
void auditPages(QWidget &window, const QString &variant, bool german)
{
    const auto report = [&](const QString &where) {
        EXPECT_EQ(audit(window).join(QStringLiteral("; ")).toStdString(), "")
            << where.toStdString() << (german ? " in German" : " in English");
    };
    QList<QTabBar *> strips;
    for (QTabBar *tabs : window.findChildren<QTabBar *>())
        if (tabs->isVisibleTo(&window))
            strips << tabs;
    if (strips.isEmpty()) {
        report(variant);
        return;
    }
    for (int page = 0; page < strips.first()->count(); ++page) {
        strips.first()->setCurrentIndex(page);
        report(QStringLiteral("%1, page %2").arg(variant).arg(page + 1));
    }
}

// Audits window as it opens and, where a list box lays the window out anew
// for each of its entries (the pattern types of the material editor), with
// each entry chosen.
void auditAll(QWidget &window, const QString &variant, bool german, const char *layoutChoice)
{
    auditPages(window, variant, german);
    auto *choice = layoutChoice ? window.findChild<QComboBox *>(QString::fromLatin1(layoutChoice)) : nullptr;
    if (layoutChoice) {
        ASSERT_NE(choice, nullptr) << layoutChoice;
    }
    for (int i = 0; choice && i < choice->count(); ++i) {
        choice->setCurrentIndex(i);
        auditPages(window, QStringLiteral("%1, %2").arg(variant, choice->itemText(i)), german);
    }
}

class EveryDialog : public LibraryTest {
protected:
    void TearDown() override
    {
        QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
        reopenStringLibrary();
    }
};

TEST_F(EveryDialog, NamesGroupsAndAccessKeysInEveryVariantAndBothLanguages)
{
    auto layers = std::make_shared<LayerSelection>();
    auto colors = std::make_shared<ColorSelection>();
    auto options = std::make_shared<RenderOptions>();
    auto lighting = std::make_shared<Lighting>();
    auto materials = std::make_shared<MaterialsProperties>();
    writeFile(QStringLiteral("Woods/Oak.tex"), QByteArray());

    struct Variant {
        const char *name;
        const char *window;
        std::function<void()> run;
        const char *layoutChoice = nullptr;
    };
    const auto addLight = [&](LightType type, LightCoordinateSystem coordinates = ViewCoord, double distance = 10) {
        lighting->clearLights();
        lighting->AddLight(QStringLiteral("Lamp"), type, coordinates, 0xFFFFFF, 80, 30, distance, 20, 5, Date{45000.5});
    };
    const auto editor = [](bool light, bool background) {
        MaterialEditorDialog::instance().ShowDialog(QStringLiteral("Woods\\Oak.tex"), QString(), QString(), light,
                                                    background, nullptr);
    };
    const Variant variants[] = {
        {"layer picker", "LayerDialog", [&] { layers->addLayer(QStringLiteral("Walls"), QString()); layers->Show(QString()); }},
        {"color picker", "ColorDialog", [&] { colors->Show(QString()); }},
        {"about box", "About", [] { About::instance().ShowNormal(nullptr); }},
        {"render settings", "RenderOptionsDialog", [&] { options->Show(QString()); }},
        {"quick render settings", "RenderOptionsDialog", [&] { options->ShowLight(QString()); }},
        {"site", "RenderOptionsDialog", [&] { options->ShowSite(QString()); }},
        {"empty lighting", "LightingDialog", [&] { lighting->clearLights(); lighting->Show(QString()); }},
        {"point light", "LightingDialog", [&] { addLight(PointLight); lighting->Show(QString()); }},
        {"ambient light", "LightingDialog", [&] { addLight(Ambient); lighting->Show(QString()); }},
        {"distant light", "LightingDialog", [&] { addLight(PointLight, ViewCoord, 2e7); lighting->Show(QString()); }},
        {"light in the world", "LightingDialog", [&] { addLight(PointLight, WorldCoord); lighting->Show(QString()); }},
        {"light at X, Y, Z", "LightingDialog", [&] { addLight(PointLight, XYZCoord); lighting->Show(QString()); }},
        {"quick lighting", "LightingDialog", [&] { addLight(PointLight); lighting->ShowLight(QString()); }},
        {"material assignment", "MaterialsPropertiesDialog", [&] { materials->Show(QStringLiteral("Wall"), QString()); }},
        {"background", "MaterialsPropertiesDialog", [&] { materials->ShowBG(QString()); }},
        {"material library", "MaterialsPropertiesDialog", [&] { materials->ShowLibrary(QString()); }},
        {"material editor", "MaterialEditorDialog", [&] { editor(false, false); }, "TextureType"},
        {"material editor for a light", "MaterialEditorDialog", [&] { editor(true, false); }, "TextureType"},
        {"material editor for the background", "MaterialEditorDialog", [&] { editor(false, true); }, "TextureType"},
    };

    const QString translation = testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm");
    for (const bool german : {false, true}) {
        if (german) {
            QFile::remove(translation);
            ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"), translation));
        }
        reopenStringLibrary();
        for (const Variant &v : variants) {
            layers->DoUnload();
            colors->DoUnload();
            options->DoUnload();
            lighting->DoUnload();
            materials->DoUnload();
            MaterialEditorDialog::instance().unload();
            testkit::ModalDriver driver;
            driver.on(QString::fromLatin1(v.window), [&](QWidget &w) {
                auditAll(w, QString::fromLatin1(v.name), german, v.layoutChoice);
                testkit::closeByTitleBar(w);
            });
            v.run();
        }
    }
    MaterialEditorDialog::instance().unload();
    materials->DoUnload();
}

} // namespace
