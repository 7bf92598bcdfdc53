// How the access keys are shared out when the letters run short: a control
// whose letters are all taken gets one by moving controls that chose before,
// labels rather than the button, and the keys come out the same each time
// they are given.
#include "frame/dialogs/AccessKeys.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace vantorel;

namespace {

struct Case {
    const char *what;
    const char *button;
    std::vector<const char *> labels; // each labels a text box
    const char *keys;                 // the button's, then each label's
};

TEST(AccessKeys, AControlWithNoFreeLetterTakesOneByMovingLabelsBeforeTheButton)
{
    const Case cases[] = {
        // "Ta" finds T (the button's) and A ("Ant"'s) taken; "Ant" moves on
        // to its N.
        {"a label with a free letter moves", "Tab", {"Ant", "Ta"}, "TNA"},
        // "Pa" finds P (the button's, which could move to Q) and A taken;
        // "Ab" moves to B, and "Bc" on to C, so that the button keeps P.
        {"labels move along a chain", "Pq", {"Ab", "Bc", "Pa"}, "PBCA"},
    };
    for (const Case &c : cases) {
        QDialog form;
        auto *layout = new QHBoxLayout(&form);
        std::vector<QWidget *> controls{new QPushButton(QString::fromLatin1(c.button), &form)};
        layout->addWidget(controls.front());
        for (const char *text : c.labels) {
            auto *label = new QLabel(QString::fromLatin1(text), &form);
            auto *box = new QLineEdit(&form);
            label->setBuddy(box);
            layout->addWidget(label);
            layout->addWidget(box);
            controls.push_back(label);
        }
        for (const char *time : {"first", "again"}) {
            AccessKeys::assign(&form);
            std::string keys;
            for (const QWidget *control : controls)
                keys += AccessKeys::keyOf(control).isNull() ? '-' : AccessKeys::keyOf(control).toLatin1();
            EXPECT_EQ(keys, c.keys) << c.what << ", given " << time;
        }
    }
}

} // namespace
