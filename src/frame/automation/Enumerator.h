// The enumerator that a collection's hidden member hands out: a snapshot of
// the items, walked once by the C ABI's vtl_enum_next.
#pragma once

#include "frame/automation/ClassInfo.h"

#include <vector>

namespace vantorel::automation {

class Enumerator : public Object {
public:
    explicit Enumerator(std::vector<Variant> items) : m_items(std::move(items)) {}

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    // The next item, or false at the end.
    bool next(Variant &item);

private:
    std::vector<Variant> m_items;
    std::size_t m_position = 0;
};

} // namespace vantorel::automation
