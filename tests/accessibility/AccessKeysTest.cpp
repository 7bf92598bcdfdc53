// How the access keys are shared out when the letters run short: a control
// whose letters are all taken gets one by moving a control that chose
// before, the label rather than the button, and the keys come out the same
// each time they are given.
#include "frame/dialogs/AccessKeys.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(AccessKeys, AControlWithNoFreeLetterTakesOneFromALabelThatHasAnother)
{
    QDialog form;
    auto *layout = new QHBoxLayout(&form);
    auto *button = new QPushButton(QStringLiteral("Tab"), &form);
    layout->addWidget(button);
    QLabel *labels[2];
    const char *texts[] = {"Ant", "Ta"};
    for (int i = 0; i < 2; ++i) {
        labels[i] = new QLabel(QString::fromLatin1(texts[i]), &form);
        auto *box = new QLineEdit(&form);
        labels[i]->setBuddy(box);
        layout->addWidget(labels[i]);
        layout->addWidget(box);
    }

    // "Ta" finds T (the button's) and A ("Ant"'s) taken; "Ant" can move on
    // to its N, and a label moves before a button.
    AccessKeys::assign(&form);
    EXPECT_EQ(AccessKeys::keyOf(button).toLatin1(), 'T');
    EXPECT_EQ(AccessKeys::keyOf(labels[0]).toLatin1(), 'N');
    EXPECT_EQ(AccessKeys::keyOf(labels[1]).toLatin1(), 'A');

    AccessKeys::assign(&form);
    EXPECT_EQ(AccessKeys::keyOf(button).toLatin1(), 'T') << "the same keys each time";
    EXPECT_EQ(AccessKeys::keyOf(labels[0]).toLatin1(), 'N');
    EXPECT_EQ(AccessKeys::keyOf(labels[1]).toLatin1(), 'A');
}

} // namespace
