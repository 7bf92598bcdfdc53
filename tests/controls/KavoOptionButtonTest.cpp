// The drawn option button: who gets cleared, when Click is raised, what is
// painted.
#include "controls/KavoFrame.h"
#include "controls/KavoOptionButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vantorel::KavoFrame;
using vantorel::KavoOptionButton;
using vantorel::PropertyBag;

// A button as a form makes it: stored settings applied (none: not selected).
KavoOptionButton *placed(QWidget *container, const QString &caption = QStringLiteral("Option"))
{
    auto *button = new KavoOptionButton(container);
    PropertyBag stored;
    stored.write(QStringLiteral("Caption"), caption);
    // A new button starts selected. The bag holds no Value, and reading it leaves the button not
    // selected; without this step every button placed here would begin as the chosen one.
    button->readProperties(stored);
    // The height of 17 pixels is what the painting test's numbers are worked out for.
    button->setGeometry(0, 0, 120, 17);
    return button;
}

// The order of the members matters: the window must exist before the frame, and the frame before
// its buttons. The window owns them all as Qt children, so nothing is deleted by hand.
struct Form {
    QWidget window;
    KavoFrame *frame = new KavoFrame(&window);
    KavoOptionButton *first = placed(frame);
    KavoOptionButton *second = placed(frame);
    KavoOptionButton *onForm = placed(&window);
};

TEST(KavoOptionButton, ChoosingClearsOnlyTheButtonsOfTheSameContainer)
{
    Form form;
    // One button in the frame and one on the form can be selected together, as they belong to
    // different containers.
    form.second->setValue(true);
    form.onForm->setValue(true);
    // Attached after the setup, so it counts only the clicks made below.
    QSignalSpy clicks(form.first, &KavoOptionButton::Click);

    QTest::mouseClick(form.first, Qt::LeftButton);
    EXPECT_TRUE(form.first->Value());
    EXPECT_FALSE(form.second->Value());
    EXPECT_TRUE(form.onForm->Value()) << "a button directly on the form is not in the frame";
    EXPECT_EQ(clicks.count(), 1);
    // Only the selected button of a container can be reached with Tab; the others still take focus
    // from a click.
    EXPECT_EQ(form.second->focusPolicy(), Qt::ClickFocus) << "a cleared sibling leaves the tab order";
    EXPECT_EQ(form.first->focusPolicy(), Qt::StrongFocus);

    QTest::mouseClick(form.first, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1) << "clicking a selected button raises no Click";
}

TEST(KavoOptionButton, TheCaptionAndTheSpaceBarClickToo)
{
    Form form;
    form.window.resize(300, 200);
    // Placed buttons start in the top left corner, where the frame is too. Moved away, this one
    // has nothing else under the click.
    form.onForm->move(10, 150);
    form.window.show();
    // The click below goes to the native window, which must be on screen before it can pass the
    // event on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window));
    QSignalSpy clicks(form.onForm, &KavoOptionButton::Click);

    const QLabel *caption = form.onForm->captionLabel();
    const QPoint onCaption = caption->mapTo(&form.window, caption->rect().center());
    // Sent to the window and not to the button, so that Qt finds the widget at that point. That is
    // the label, and the test shows that a click on it reaches the button.
    QTest::mouseClick(form.window.windowHandle(), Qt::LeftButton, {}, onCaption);
    EXPECT_TRUE(form.onForm->Value());
    EXPECT_EQ(clicks.count(), 1);

    QSignalSpy secondClicks(form.second, &KavoOptionButton::Click);
    // The key goes straight to the named button, so no focus has to be set first.
    QTest::keyClick(form.second, Qt::Key_Space);
    EXPECT_TRUE(form.second->Value());
    EXPECT_EQ(secondClicks.count(), 1);
}

TEST(KavoOptionButton, DisabledButtonsAndClearDoNothingElse)
{
    Form form;
    form.first->setEnabled(false);
    EXPECT_EQ(form.first->focusPolicy(), Qt::ClickFocus) << "a disabled button is no tab stop";
    // A disabled button refuses to be selected from code as well as by mouse: after both attempts
    // Value is still false.
    form.first->setValue(true);
    QTest::mouseClick(form.first, Qt::LeftButton);
    EXPECT_FALSE(form.first->Value());

    form.second->setValue(true);
    QSignalSpy clicks(form.second, &KavoOptionButton::Click);
    // Takes the selection away without a Click and without choosing a replacement, so the
    // container may be left with no selected button.
    form.second->clear();
    EXPECT_FALSE(form.second->Value());
    EXPECT_FALSE(form.first->Value()) << "clear selects no other button";
    EXPECT_EQ(clicks.count(), 0);
}

TEST(KavoOptionButton, StoredSettingsAreReadThroughTheSetters)
{
    QWidget window;
    KavoOptionButton *other = placed(&window);
    other->setValue(true);

    // Made without placed(), which would already have applied settings and hidden the starting
    // state.
    auto *button = new KavoOptionButton(&window);
    EXPECT_TRUE(button->Value()) << "a new button starts selected";
    QSignalSpy clicks(button, &KavoOptionButton::Click);
    PropertyBag stored;
    stored.write(QStringLiteral("Value"), true);
    stored.write(QStringLiteral("Enabled"), false);
    stored.write(QStringLiteral("Caption"), QStringLiteral("Ambient"));
    // The stored True equals the starting state, so the setter has nothing to change. It therefore
    // raises no Click and does not clear the other button, and both stay selected.
    button->readProperties(stored);
    EXPECT_EQ(clicks.count(), 0) << "a stored True finds the button selected already";
    EXPECT_TRUE(other->Value()) << "reading clears no sibling";
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(button->Caption(), QStringLiteral("Ambient"));

    PropertyBag saved;
    button->writeProperties(saved);
    // Exactly Value, Enabled and Caption are written, whether or not they differ from the
    // defaults.
    EXPECT_EQ(saved.keys().size(), 3);
    EXPECT_TRUE(saved.read(QStringLiteral("Value"), {}).toBool());
    EXPECT_FALSE(saved.read(QStringLiteral("Enabled"), {}).toBool());
}

// Two probes are needed: the centre shows whether there is a dot, and the ring shows that the dot
// does not fill the whole well. Without a dot both have the colour of the well.
struct DotCase {
    const char *what;
    bool selected;
    bool enabled;
    QPalette::ColorRole centre; // the dot, or the well when not selected
    QPalette::ColorRole ring;   // between dot and well edge
};

// 17 pixels high: c = 128 twips (half of 255, halves to even); the centre
// (100, 128) twips is pixel (6, 8); pixel (9, 8) lies between the dot (radius
// 40) and the edge of the well (radius 54).
TEST(KavoOptionButton, PaintsTheWellAndTheDot)
{
    const DotCase cases[] = {
        {"selected", true, true, QPalette::ButtonText, QPalette::Light},
        {"not selected", false, true, QPalette::Light, QPalette::Light},
        {"selected, disabled", true, false, QPalette::Dark, QPalette::Button},
        {"not selected, disabled", false, false, QPalette::Button, QPalette::Button},
    };
    for (const DotCase &c : cases) {
        QWidget window;
        KavoOptionButton *button = placed(&window);
        // Selected before it is disabled, because a disabled button would refuse the selection and
        // the "selected, disabled" case would have no dot.
        button->setValue(c.selected);
        button->setEnabled(c.enabled);
        QImage image(button->size(), QImage::Format_RGB32);
        button->render(&image);
        const QPalette &p = button->palette();
        EXPECT_EQ(image.pixel(6, 8), p.color(c.centre).rgb()) << c.what;
        // At 15 twips to the pixel, the middle of pixel 9 is 9.5 * 15 = 142.5 twips, 42.5 from the
        // centre at 100: just outside the dot's 40 and well inside 54.
        EXPECT_EQ(image.pixel(9, 8), p.color(c.ring).rgb()) << c.what;
    }
}

TEST(KavoOptionButton, TheFocusMarkSurroundsTheCaption)
{
    QWidget window;
    KavoOptionButton *button = placed(&window);
    // The window is not shown and cannot get real focus, so the events are sent by hand.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(button, &in);
    EXPECT_TRUE(button->hasFocusMark());
    QImage image(button->size(), QImage::Format_RGB32);
    button->render(&image);
    const QLabel *caption = button->captionLabel();
    EXPECT_EQ(caption->x(), 16) << "240 twips from the left edge";
    // One pixel left of the caption at half its height lies on the left side of the mark. At 15
    // twips to the pixel the caption begins at 240 / 15 = 16, so this is x = 15.
    EXPECT_EQ(image.pixel(caption->x() - 1, caption->y() + caption->height() / 2),
              button->palette().color(QPalette::Dark).rgb());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(button, &out);
    EXPECT_FALSE(button->hasFocusMark());
}

} // namespace
