#include "materials/ApplicationGlobal.h"

#include "frame/ComponentFolder.h"

#include <vantorel/clsMaterialList.h>

namespace vantorel::ApplicationGlobal {

namespace {

struct State {
    bool initialised = false;
    QString libraryFolder;
    std::shared_ptr<clsMaterialList> materialList;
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
    s.materialList = std::make_shared<clsMaterialList>();
    s.libraryFolder = componentPath(QString(), QStringLiteral("Textures"));
}

QString libraryFolder()
{
    initialise();
    return state().libraryFolder;
}

std::shared_ptr<clsMaterialList> materialList()
{
    initialise();
    return state().materialList;
}

} // namespace vantorel::ApplicationGlobal
