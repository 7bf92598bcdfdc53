#include "materials/ApplicationGlobal.h"

#include "frame/ComponentFolder.h"

namespace vantorel::ApplicationGlobal {

namespace {

struct State {
    bool initialised = false;
    QString libraryFolder;
};

State &state()
{
    static thread_local State s;
    return s;
}

} // namespace

void initialise()
{
    State &s = state();
    if (s.initialised)
        return;
    s.initialised = true;
    s.libraryFolder = componentPath(QString(), QStringLiteral("Textures"));
}

bool initialised() { return state().initialised; }

QString libraryFolder()
{
    initialise();
    return state().libraryFolder;
}

} // namespace vantorel::ApplicationGlobal
