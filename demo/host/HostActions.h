// The demo's render commands, one table for the toolbar, the Component menu
// and the tour: what the command is called, the window it opens (its
// screenshot in the tour is named after it) and what it does.
#pragma once

#include "HostSession.h"

#include <QKeySequence>

#include <functional>
#include <vector>

class QWidget;

namespace demo {

// A further state of a window that the tour saves, as screenshot-name: show
// puts the window in that state the way a user would.
struct TourView {
    QString name;
    std::function<void(QWidget &window)> show;
};

struct HostAction {
    QString text;          // menu and toolbar text, with its access key
    QKeySequence shortcut; // may be empty
    QString toolTip;       // what the command does, in the user's words
    QString hostCalls;     // what a host calls in it (the status bar)
    QString screenshot;    // the tour's file name for the window it opens
    // Runs the command on the drawing's entity; true when the drawing changed.
    std::function<bool(HostSession &, Drawing &, std::size_t entity, QWidget *window)> run;
    // The tour saves every page of the window's tab strip, page n >= 2 as
    // screenshot-n.
    bool everyPage = false;
    std::vector<TourView> views = {};
};

const std::vector<HostAction> &hostActions();
// The command whose window the tour saves as screenshot; null when none.
const HostAction *hostAction(const QString &screenshot);

} // namespace demo
