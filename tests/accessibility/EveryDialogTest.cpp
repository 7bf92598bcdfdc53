// Every dialog in every variant, in English and in German, as the keyboard
// and a screen reader meet it: each focusable control has a name, each group
// is announced as a group with its caption, and the buttons, options and
// tabs shown together have access keys that differ.
#include "editor/MaterialEditorDialog.h"
#include "frame/dialogs/AccessKeys.h"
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
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

using namespace vantorel;

namespace {

bool isGroup(const QWidget *w)
{
    return w->metaObject()->indexOfProperty("Caption") >= 0 && w->metaObject()->indexOfProperty("BorderStyle") >= 0;
}

QString describe(const QWidget *w) { return w->objectName() + QStringLiteral(" (") + w->metaObject()->className() + ')'; }

// What is wrong with the shown controls of window, one line each.
QStringList audit(QWidget &window)
{
    QStringList problems;
    QHash<QChar, QString> keys;
    QList<QPair<QString, QString>> unkeyed; // text, who
    const auto key = [&](QChar k, const QString &who) {
        if (k.isNull())
            return;
        if (keys.contains(k))
            problems << QStringLiteral("key %1 twice: %2 and %3").arg(k).arg(keys[k], who);
        keys.insert(k, who);
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if ((w->focusPolicy() & Qt::TabFocus) && (!face || face->text(QAccessible::Name).trimmed().isEmpty()))
            problems << QStringLiteral("no name: ") + describe(w);
        if (isGroup(w) && !w->property("Caption").toString().isEmpty()
            && (!face || face->role() != QAccessible::Grouping || face->text(QAccessible::Name) != w->property("Caption")))
            problems << QStringLiteral("not a named group: ") + describe(w);
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty()
            && !qobject_cast<QTabBar *>(w->parentWidget())) {
            if (AccessKeys::keyOf(button).isNull())
                unkeyed << qMakePair(button->text(), describe(w));
            key(AccessKeys::keyOf(button), button->text());
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                if (AccessKeys::keyOf(tabs, i).isNull())
                    unkeyed << qMakePair(tabs->tabText(i), QStringLiteral("tab ") + tabs->tabText(i));
                key(AccessKeys::keyOf(tabs, i), tabs->tabText(i));
            }
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy() && label->buddy()->isVisibleTo(&window))
            key(AccessKeys::keyOf(label), label->text());
    }
    // A caption goes without a key only when every letter of it is taken.
    for (const auto &[text, who] : unkeyed)
        for (QChar c : text)
            if (c.isLetterOrNumber() && !keys.contains(c.toUpper())) {
                problems << QStringLiteral("no key although %1 is free: %2").arg(c, who);
                break;
            }
    return problems;
}

// Audits window and, for a paged dialog, each of its pages.
void auditAll(QWidget &window, const QString &variant, bool german)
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
    };
    const auto addLight = [&](LightType type) {
        lighting->clearLights();
        lighting->AddLight(QStringLiteral("Lamp"), type, ViewCoord, 0xFFFFFF, 80, 30, 10, 20, 5, Date{45000.5});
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
        {"quick lighting", "LightingDialog", [&] { addLight(PointLight); lighting->ShowLight(QString()); }},
        {"material assignment", "MaterialsPropertiesDialog", [&] { materials->Show(QStringLiteral("Wall"), QString()); }},
        {"background", "MaterialsPropertiesDialog", [&] { materials->ShowBG(QString()); }},
        {"material library", "MaterialsPropertiesDialog", [&] { materials->ShowLibrary(QString()); }},
        {"material editor", "MaterialEditorDialog",
         [] { MaterialEditorDialog::instance().ShowDialog(QStringLiteral("Woods\\Oak.tex"), QString(), QString(), false, false, nullptr); }},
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
                auditAll(w, QString::fromLatin1(v.name), german);
                testkit::closeByTitleBar(w);
            });
            v.run();
        }
    }
    MaterialEditorDialog::instance().unload();
    materials->DoUnload();
}

} // namespace
