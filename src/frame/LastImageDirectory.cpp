#include "frame/LastImageDirectory.h"

namespace vantorel {

namespace {

QString &value()
{
    static thread_local QString folder;
    return folder;
}

} // namespace

QString lastImageDirectory() { return value(); }
void setLastImageDirectory(const QString &folder) { value() = folder; }

} // namespace vantorel
