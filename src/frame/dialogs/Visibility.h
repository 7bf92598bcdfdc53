// Hiding and showing a form's controls, written once for every form.
#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

namespace vantorel {

// The widgets keep their place in their layout while hidden, so a form that
// hides some of them does not change its shape.
void keepPlaceWhenHidden(std::initializer_list<QWidget *> widgets);

// Hides widgets until the guard ends, for one run of a dialog (a show
// procedure that offers less than the whole form); then gives each the
// visibility it had, unless it is gone by then (a title-bar close unloads
// the form during the run, and a new form starts with everything shown).
class HiddenForRun {
public:
    explicit HiddenForRun(std::initializer_list<QWidget *> widgets);
    ~HiddenForRun();
    HiddenForRun(const HiddenForRun &) = delete;
    HiddenForRun &operator=(const HiddenForRun &) = delete;

private:
    // Each widget with whether it was hidden before.
    std::vector<std::pair<QPointer<QWidget>, bool>> m_widgets;
};

} // namespace vantorel
