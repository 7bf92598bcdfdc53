/*
 * Hides form controls without reshaping the layout, or only for a guard's lifetime.
 */
#include "frame/dialogs/Visibility.h"

namespace vantorel {

void keepPlaceWhenHidden(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

HiddenForRun::HiddenForRun(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets) {
        // The state is read before hide() changes it; isHidden() reports the widget's own flag,
        // even while its form is not yet shown.
        m_widgets.emplace_back(widget, widget->isHidden());
        widget->hide();
    }
}

HiddenForRun::~HiddenForRun()
{
    for (const auto &[widget, wasHidden] : m_widgets)
        if (widget)
            widget->setHidden(wasHidden);
}

} // namespace vantorel
