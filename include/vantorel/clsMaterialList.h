// An ordered list of shared material records: the materials a host keeps for
// its drawing. Records are shared, not copied, and may appear more than once.
#pragma once

#include <vantorel/clsMaterial.h>

#include <vector>

namespace vantorel {

class VANTOREL_EXPORT clsMaterialList : public Object {
public:
    // The error of item and remove for a position outside 1 to Count
    // (the automation error base plus 200).
    static constexpr int32_t InvalidMaterialIndex = static_cast<int32_t>(0x800400C8u);

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Removes every entry.
    void clear();
    // The first record whose texturepreset equals name exactly (case
    // counts), or null.
    std::shared_ptr<clsMaterial> find(const QString &name);
    // The first record whose handle equals handle exactly, or null.
    std::shared_ptr<clsMaterial> findByHandle(const QString &handle);
    // The record at idx, 1-based; InvalidMaterialIndex outside 1 to Count.
    std::shared_ptr<clsMaterial> item(int32_t idx);
    // Removes the entry at idx; later entries move up.
    void remove(int32_t idx);
    // Removes the first entry whose handle equals handle; nothing when none does.
    void removeByHandle(const QString &handle);
    int32_t Count();
    // Appends a reference to mat.
    void add(const std::shared_ptr<clsMaterial> &mat);
    // Appends a new record with the default values and returns it.
    std::shared_ptr<clsMaterial> create();

    // The records in list order (what the enumerator walks).
    const std::vector<std::shared_ptr<clsMaterial>> &items() const { return m_items; }

private:
    std::vector<std::shared_ptr<clsMaterial>> m_items;
};

} // namespace vantorel
