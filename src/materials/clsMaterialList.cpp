/*
 * Keeps an ordered list of shared material records for automation hosts, who reach them by
 * position, name or handle. Positions are 1-based outside and converted to 0-based on access, with
 * one shared error for a position out of range. The lookups by name and handle go through a common
 * search that tolerates null entries, and they report a miss by an empty pointer or by doing
 * nothing instead of an error.
 */
#include <vantorel/clsMaterialList.h>

#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"

#include <algorithm>

namespace vantorel {

using namespace automation;

const ClassInfo &clsMaterialList::staticClassInfo()
{
    using L = clsMaterialList;
    static const ClassInfo info = ClassBuilder<L>("clsMaterialList", identities::clsMaterialList)
                                      .method("clear", &L::clear)
                                      .help("Removes every entry.")
                                      .method("find", &L::find, {"name"})
                                      .help("The first record whose texturepreset equals name exactly (case counts), or nothing.")
                                      .method("findByHandle", &L::findByHandle, {"handle"})
                                      .help("The first record whose handle equals handle exactly, or nothing.")
                                      .item("item", &L::item, {"idx"})
                                      .help("The record at idx (1 to Count); InvalidMaterialIndex otherwise. The default member.")
                                      .method("remove", &L::remove, {"idx"})
                                      .help("Removes the entry at idx (1 to Count), later entries move up; InvalidMaterialIndex otherwise.")
                                      .method("removeByHandle", &L::removeByHandle, {"handle"})
                                      .help("Removes the first entry whose handle equals handle; nothing when none does.")
                                      .method("Count", &L::Count)
                                      .help("The number of entries.")
                                      .method("add", &L::add, {"mat"})
                                      .help("Appends a reference to mat (the record is shared, not copied).")
                                      .method("create", &L::create)
                                      .help("Appends a new record with the default values and returns it.")
                                      .newEnum(&L::items)
                                      .build();
    return info;
}

const ClassInfo &clsMaterialList::classInfo() const { return staticClassInfo(); }

namespace {

// A host may add nothing (a null record) to the list; lookups pass over such
// entries as if they held no match.
template <class Items, class Pred>
auto firstRecord(Items &items, Pred matches)
{
    // The null test must stay in front: && stops there, so matches is not called with a
    // dereferenced null pointer.
    return std::find_if(items.begin(), items.end(), [&](const auto &m) { return m && matches(*m); });
}

// The caller passes its own member function, so the error is raised in the name of the method the
// host called. Being noreturn, it lets item and remove go on below their checks knowing that idx
// is valid.
template <class F>
[[noreturn]] void invalidIndex(F method)
{
    raiseFrom(method, clsMaterialList::InvalidMaterialIndex, QStringLiteral("Invalid Material Index"));
}

} // namespace

void clsMaterialList::clear()
{
    // Entries leave one at a time from the front, so Count falls by one with each step. Records
    // that a host still holds live on, as only the list's reference is dropped.
    while (!m_items.empty())
        m_items.erase(m_items.begin());
}

std::shared_ptr<clsMaterial> clsMaterialList::find(const QString &name)
{
    const auto it = firstRecord(m_items, [&](clsMaterial &m) { return m.texturepreset() == name; });
    return it == m_items.end() ? nullptr : *it;
}

std::shared_ptr<clsMaterial> clsMaterialList::findByHandle(const QString &handle)
{
    // Neither add nor the handle setter is checked for duplicates here, so with two equal handles
    // the one nearer the front wins.
    const auto it = firstRecord(m_items, [&](clsMaterial &m) { return m.handle() == handle; });
    return it == m_items.end() ? nullptr : *it;
}

std::shared_ptr<clsMaterial> clsMaterialList::item(int32_t idx)
{
    // With three entries, idx 1 to 3 read positions 0 to 2, while 0 and 4 raise the error. A valid
    // idx can still give a null pointer if nothing was added at that place.
    if (idx < 1 || idx > Count())
        invalidIndex(&clsMaterialList::item);
    return m_items[static_cast<std::size_t>(idx - 1)];
}

void clsMaterialList::remove(int32_t idx)
{
    if (idx < 1 || idx > Count())
        invalidIndex(&clsMaterialList::remove);
    // Later positions shift at once: after remove(2) of three entries the former third is at 2. A
    // loop that removes by index should therefore run from Count down to 1.
    m_items.erase(m_items.begin() + (idx - 1));
}

void clsMaterialList::removeByHandle(const QString &handle)
{
    const auto it = firstRecord(m_items, [&](clsMaterial &m) { return m.handle() == handle; });
    if (it != m_items.end())
        m_items.erase(it);
}

// Null entries count too, so that the positions 1 to Count match what item and remove accept.
int32_t clsMaterialList::Count() { return static_cast<int32_t>(m_items.size()); }

// No check for null or for a record already present: the same record can stand in the list twice,
// and an edit shows at both places.
void clsMaterialList::add(const std::shared_ptr<clsMaterial> &mat) { m_items.push_back(mat); }

std::shared_ptr<clsMaterial> clsMaterialList::create()
{
    // The list and the caller share this one record, so what the caller sets afterwards is seen
    // through the list.
    auto material = std::make_shared<clsMaterial>();
    m_items.push_back(material);
    return material;
}

} // namespace vantorel
