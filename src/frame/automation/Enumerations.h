// The public enumerations as the type library lists them, and the names by
// which member descriptions refer to them.
#pragma once

#include <vantorel/Enums.h>

#include <QString>

#include <utility>
#include <vector>

namespace vantorel::automation {

struct EnumerationInfo {
    QString name;
    std::vector<std::pair<QString, int32_t>> values;
};

const std::vector<EnumerationInfo> &enumerations();

template <class E>
QString enumName();

} // namespace vantorel::automation
