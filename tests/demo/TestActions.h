// The demo's commands as the window tests pick them: by the window they open.
#pragma once

#include "HostActions.h"

#include <gtest/gtest.h>

// The command that opens window; a test failure when none does.
inline const demo::HostAction &action(const char *window)
{
    if (const demo::HostAction *found = demo::hostAction(QLatin1String(window)))
        return *found;
    ADD_FAILURE() << "no command opens " << window;
    return demo::hostActions().front();
}
