// What the build writes from the type library besides the JSON itself: the
// C header of constants, the Python stubs and the HTML API reference. Each
// reads only the JSON form, so everything a host sees comes from the one
// set of member tables.
#pragma once

#include <QJsonObject>
#include <QString>

namespace vantorel::typelib {

QString cHeader(const QJsonObject &library);
QString pythonStubs(const QJsonObject &library);
QString htmlReference(const QJsonObject &library);

// A member's documentation line, or a note that it has none (which the
// documentation test rejects).
QString helpOf(const QJsonObject &member);

} // namespace vantorel::typelib
