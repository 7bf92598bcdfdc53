// The modal driver answers nested windows and never lets a test hang.
#include "testkit/ModalDriver.h"

#include <QInputDialog>
#include <QMessageBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The first step asks the inner question and leaves the input dialog open, so the second step has
// to answer Yes while the first is still running. The onAny step is then left to cancel the outer
// dialog.
TEST(ModalDriver, AnswersWindowsOpenedFromInsideAStep)
{
    testkit::ModalDriver driver;
    QMessageBox::StandardButton inner = QMessageBox::NoButton;
    driver.on(QStringLiteral("QInputDialog"), [&inner](QWidget &) {
        inner = QMessageBox::question(nullptr, QStringLiteral("Inner"), QStringLiteral("Sure?"));
    });
    driver.on(QStringLiteral("QMessageBox"), [](QWidget &w) { testkit::answer(w, QMessageBox::Yes); });
    driver.onAny([](QWidget &w) { testkit::cancel(w); });
    // Starts as true, so that the false checked below can only come from the cancelled getText.
    bool ok = true;
    QInputDialog::getText(nullptr, QStringLiteral("Outer"), QStringLiteral("Name"), QLineEdit::Normal, QString(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(inner, QMessageBox::Yes);
    EXPECT_TRUE(driver.done());
}

// With no step registered, the static call would block for good unless the driver closes the box
// itself.
void runUnansweredMessageBox()
{
    testkit::ModalDriver driver(std::chrono::milliseconds(200));
    QMessageBox::information(nullptr, QStringLiteral("Nobody"), QStringLiteral("answers this"));
}

void runStepForAWindowThatNeverComes()
{
    testkit::ModalDriver driver(std::chrono::milliseconds(200));
    driver.on(QStringLiteral("QColorDialog"), [](QWidget &w) { testkit::cancel(w); });
    QMessageBox::information(nullptr, QStringLiteral("Wrong"), QStringLiteral("window"));
}

TEST(ModalDriver, AWindowNobodyAnswersFailsTheTestAndIsClosed)
{
    // The macro passes on exactly one non-fatal failure holding this text, so a second report from
    // the driver would fail the test too.
    EXPECT_NONFATAL_FAILURE(runUnansweredMessageBox(), "no step was left to answer it");
    EXPECT_NONFATAL_FAILURE(runStepForAWindowThatNeverComes(), "the step for QColorDialog waited in vain");
}

} // namespace
