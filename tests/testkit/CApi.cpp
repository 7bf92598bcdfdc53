/*
 * Wraps the component's C functions so that tests can pass variants and call members by name.
 * CObject::call looks up the member's dispid, hands raw variants to vtl_invoke and takes them back
 * afterwards. invoke, get and put go through callChecked, which records a test failure when the
 * result code is not 0. Each CVariant holds its own string copy or object reference, which its
 * destructor clears.
 */
#include "testkit/CApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testkit {

namespace {

// The setter must fill the union member that belongs to type, because copying later goes by type
// alone.
template <class Set>
CVariant make(int32_t type, Set set)
{
    CVariant c;
    c.v.type = type;
    set(c.v.v);
    return c;
}

} // namespace

CVariant CVariant::i2(int16_t x) { return make(VTL_I2, [x](auto &u) { u.i2 = x; }); }
CVariant CVariant::i4(int32_t x) { return make(VTL_I4, [x](auto &u) { u.i4 = x; }); }
CVariant CVariant::r8(double x) { return make(VTL_R8, [x](auto &u) { u.r8 = x; }); }
CVariant CVariant::date(double x) { return make(VTL_DATE, [x](auto &u) { u.r8 = x; }); }
// True is stored as -1, not 1.
CVariant CVariant::boolean(bool x) { return make(VTL_BOOL, [x](auto &u) { u.boolean = x ? -1 : 0; }); }

CVariant CVariant::str(const QString &x)
{
    CVariant c;
    c.v.type = VTL_STR;
    // The UTF-8 bytes are a temporary that ends with this statement, so the variant needs its own
    // copy.
    c.v.v.str = strdup(x.toUtf8().constData());
    return c;
}

CVariant CVariant::object(vtl_object *x)
{
    CVariant c;
    c.v.type = VTL_OBJECT;
    vtl_addref(x);
    c.v.v.obj = x;
    return c;
}

CVariant::CVariant(const CVariant &other)
{
    // The assignment clears v first, so v must already be a valid variant.
    vtl_variant_init(&v);
    *this = other;
}

CVariant &CVariant::operator=(const CVariant &other)
{
    if (this == &other)
        return *this;
    vtl_variant_clear(&v);
    // This copies pointers too; a string or object is still shared with other until the branches
    // below duplicate it or add a reference. A null string becomes an empty one.
    v = other.v;
    if (v.type == VTL_STR)
        v.v.str = strdup(other.v.v.str ? other.v.v.str : "");
    else if (v.type == VTL_OBJECT)
        vtl_addref(v.v.obj);
    return *this;
}

CObject CObject::create(const char *progId)
{
    vtl_object *obj = nullptr;
    EXPECT_EQ(vtl_create(progId, &obj), 0) << progId;
    return CObject(obj);
}

int32_t CObject::dispid(const char *name) const
{
    int32_t id = 0;
    EXPECT_EQ(vtl_get_dispid(m_obj, name, &id), 0) << name;
    return id;
}

int32_t CObject::call(const char *name, int32_t flags, std::vector<CVariant> &args, CVariant *result,
                      vtl_error *error) const
{
    // The raw variants share strings and objects with args and are never cleared here; ownership
    // returns to args when they are copied back.
    std::vector<vtl_variant> raw;
    for (CVariant &a : args)
        raw.push_back(a.v);
    const int32_t hr = vtl_invoke(m_obj, dispid(name), flags, raw.data(), static_cast<int32_t>(raw.size()),
                                  result ? &result->v : nullptr, error);
    // By-reference arguments may have been replaced: take the new contents.
    for (std::size_t i = 0; i < args.size(); ++i)
        args[i].v = raw[i];
    return hr;
}

namespace {

CVariant callChecked(const CObject &o, const char *name, int32_t flags, std::vector<CVariant> &args)
{
    CVariant result;
    vtl_error error{};
    const int32_t hr = o.call(name, flags, args, &result, &error);
    // The failure does not stop the test, so the caller still gets result back.
    EXPECT_EQ(hr, 0) << name << " failed: " << error.source << " " << error.description;
    return result;
}

} // namespace

CVariant CObject::invoke(const char *name, std::vector<CVariant> args) const
{
    // args is a copy, so by-reference changes are lost here; use call to see them.
    return callChecked(*this, name, VTL_METHOD, args);
}

CVariant CObject::get(const char *name, std::vector<CVariant> args) const
{
    return callChecked(*this, name, VTL_PROPERTYGET, args);
}

void CObject::put(const char *name, std::vector<CVariant> args) const { callChecked(*this, name, VTL_PROPERTYPUT, args); }

} // namespace testkit
