// Small conveniences for calling the component through its C interface the
// way a host does, with the variants cleaned up automatically.
#pragma once

#include <vantorel/vantorel.h>

#include <QString>

#include <initializer_list>
#include <vector>

namespace testkit {

// An owned vtl_variant.
class CVariant {
public:
    CVariant() { vtl_variant_init(&v); }
    static CVariant i2(int16_t x);
    static CVariant i4(int32_t x);
    static CVariant r8(double x);
    static CVariant date(double x);
    static CVariant boolean(bool x);
    static CVariant str(const QString &x);
    static CVariant object(vtl_object *x); // takes a new reference
    CVariant(const CVariant &other);
    CVariant &operator=(const CVariant &other);
    ~CVariant() { vtl_variant_clear(&v); }

    QString text() const { return v.type == VTL_STR && v.v.str ? QString::fromUtf8(v.v.str) : QString(); }

    vtl_variant v;
};

// An owned object reference.
class CObject {
public:
    CObject() = default;
    explicit CObject(vtl_object *adopted) : m_obj(adopted) {}
    static CObject create(const char *progId);
    CObject(const CObject &) = delete;
    CObject(CObject &&other) noexcept : m_obj(other.m_obj) { other.m_obj = nullptr; }
    ~CObject() { vtl_release(m_obj); }
    vtl_object *get() const { return m_obj; }

    int32_t dispid(const char *name) const;
    // Calls a member by name; returns the call's result code.
    int32_t call(const char *name, int32_t flags, std::vector<CVariant> &args, CVariant *result = nullptr,
                 vtl_error *error = nullptr) const;
    // Calls a method and returns its result; fails the test on an error.
    CVariant invoke(const char *name, std::vector<CVariant> args = {}) const;
    CVariant get(const char *name, std::vector<CVariant> args = {}) const;
    void put(const char *name, std::vector<CVariant> args) const;

private:
    vtl_object *m_obj = nullptr;
};

} // namespace testkit
