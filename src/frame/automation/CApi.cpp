// The C ABI: a thin layer that converts between vtl_variant and Variant and
// forwards every call to the class descriptions of the registry.
#include <vantorel/vantorel.h>

#include "frame/ComponentFolder.h"
#include "frame/automation/Enumerator.h"
#include "frame/automation/ErrorSources.h"
#include "frame/automation/Registry.h"
#include "frame/dialogs/OwnerWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

using namespace vantorel;
using namespace vantorel::automation;

// The counted handle a C host holds. It starts with one reference, owned by whoever receives it,
// and keeps its target alive through its own ObjectRef. Several handles can stand for one target.
struct vtl_object {
    std::atomic<int32_t> references{1};
    ObjectRef target;
};

namespace {

// Raised and lowered as handles and factories come and go; DllCanUnloadNow reports the library as
// busy until both are 0.
std::atomic<int32_t> liveHandles{0};
std::atomic<int32_t> liveFactories{0};

vtl_object *newHandle(ObjectRef target)
{
    auto *handle = new vtl_object;
    handle->target = std::move(target);
    // Counted only after the allocation has succeeded, so a bad_alloc leaves the count right.
    ++liveHandles;
    return handle;
}

// The copy comes from malloc because vtl_variant_clear gives it back with free; new[] would not
// match. The extra byte takes along the terminating zero that QByteArray keeps after its data.
char *copyText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char *copy = static_cast<char *>(std::malloc(static_cast<std::size_t>(utf8.size()) + 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
    return copy;
}

// Copies text into a fixed buffer without cutting a UTF-8 sequence in half.
void copyBounded(char *buffer, std::size_t size, const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(utf8.size()), size - 1);
    // utf8[length] is the first byte left out. While it is a continuation byte the cut lies inside
    // a character, so it moves back to the lead byte. With size 4, "abé" (61 62 C3 A9) starts at
    // length 3, sees A9, steps to 2, sees C3 and stops: "ab".
    while (length > 0 && length < static_cast<std::size_t>(utf8.size()) && (utf8[length] & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, utf8.constData(), length);
    buffer[length] = '\0';
}

// Reads a host's variant without taking over its string or handle; the host still clears it. Null
// string and object pointers give an empty text and an empty reference. An unknown type raises
// ConversionError, which vtl_invoke ties to the argument's position.
Variant fromC(const vtl_variant &v)
{
    switch (v.type) {
    case VTL_EMPTY: return Variant();
    case VTL_NULL: return Variant(NullValue{});
    case VTL_I2: return Variant(v.v.i2);
    case VTL_I4: return Variant(v.v.i4);
    case VTL_R8: return Variant(v.v.r8);
    case VTL_DATE: return Variant(Date{v.v.r8});
    case VTL_BOOL: return Variant(v.v.boolean != 0);
    case VTL_STR: return Variant(v.v.str ? QString::fromUtf8(v.v.str) : QString());
    case VTL_OBJECT: return Variant(v.v.obj ? v.v.obj->target : ObjectRef());
    default: throw ConversionError{};
    }
}

// Writes a value into a variant that owns nothing.
void toC(const Variant &value, vtl_variant *out)
{
    // The VarType number is written as it is, so the enumerators must keep the same values as the
    // VTL_ constants that fromC switches on.
    out->type = static_cast<int32_t>(value.type());
    switch (value.type()) {
    case VarType::Empty:
    case VarType::Null: out->v.i4 = 0; break;
    case VarType::I2: out->v.i2 = *value.getIf<int16_t>(); break;
    case VarType::I4: out->v.i4 = *value.getIf<int32_t>(); break;
    case VarType::R8: out->v.r8 = *value.getIf<double>(); break;
    case VarType::Date: out->v.r8 = value.getIf<Date>()->value; break;
    // True is written as -1, all bits set; in the other direction fromC takes any value but 0 as
    // true.
    case VarType::Bool: out->v.boolean = *value.getIf<bool>() ? -1 : 0; break;
    case VarType::Str: out->v.str = copyText(*value.getIf<QString>()); break;
    case VarType::Object: {
        const ObjectRef &object = *value.getIf<ObjectRef>();
        // Each object written gets a fresh handle, even when the host already holds one for the
        // same target, and the host must release it.
        out->v.obj = object ? newHandle(object) : nullptr;
        break;
    }
    }
}

// Does nothing when the host passed no error record, so callers need not test for one.
void fillError(vtl_error *error, int32_t number, const QString &source, const QString &description)
{
    if (!error)
        return;
    error->number = number;
    copyBounded(error->source, sizeof error->source, source);
    copyBounded(error->description, sizeof error->description, description);
}

QString parameterList(const MemberInfo &member)
{
    QStringList names;
    for (const ParamInfo &p : member.params)
        names << p.name;
    return names.join(QLatin1String(", "));
}

// Works on the raw C variant because a value of unknown type cannot become a Variant, yet still
// has to be described.
QString variantKind(const vtl_variant &v)
{
    switch (v.type) {
    case VTL_EMPTY: return QStringLiteral("an empty variant");
    case VTL_NULL: return QStringLiteral("a null");
    case VTL_I2: return QStringLiteral("a short");
    case VTL_I4: return QStringLiteral("a long");
    case VTL_R8: return QStringLiteral("a double");
    case VTL_DATE: return QStringLiteral("a date");
    case VTL_BOOL: return QStringLiteral("a boolean");
    case VTL_STR: return QStringLiteral("a string");
    case VTL_OBJECT: return QStringLiteral("an object");
    default: return QStringLiteral("a variant of unknown type %1").arg(v.type);
    }
}

// "Argument 2 (ltype) of Lighting!AddLight: expected a LightType, got a
// string", so a host sees which of many arguments was refused.
QString refusedArgument(const MemberInfo &member, const QString &source, const vtl_variant &given, int index)
{
    const ParamInfo &param = member.params[static_cast<std::size_t>(index)];
    // The five texts go in through one arg() call, which fills %2 to %6 in a single pass. Chained
    // calls would also replace a "%" mark that happened to stand in an inserted name. The index
    // counts from 0, so index 1 is shown as "Argument 2".
    return QStringLiteral("Argument %1 (%2) of %3: expected %4%5, got %6")
        .arg(index + 1)
        .arg(param.name, source, param.byRef ? QStringLiteral("by reference ") : QString(), param.type.name(),
             variantKind(given));
}

// base must stay the first member: hosts hold a pointer to it, and factoryCreate and
// factoryRelease cast that pointer back to the whole ClassFactory.
struct ClassFactory {
    vtl_class_factory base;
    const ClassInfo *cls;
};

// Creation shared by vtl_create and the class factories. It turns exceptions into return codes, as
// there is no error record to fill, and writes out only once the handle exists.
int32_t createObject(const ClassInfo &cls, vtl_object **out)
{
    try {
        *out = newHandle(cls.create());
        return VTL_OK;
    } catch (const AutomationError &e) {
        // A dialog-backed class on the wrong thread, an application without
        // widgets: the number says which.
        return e.number();
    } catch (const std::bad_alloc &) {
        return VTL_E_OUTOFMEMORY;
    } catch (...) {
        return VTL_E_FAIL;
    }
}

int32_t factoryCreate(vtl_class_factory *self, vtl_object **out)
{
    if (!self || !out)
        return VTL_E_INVALIDARG;
    return createObject(*reinterpret_cast<ClassFactory *>(self)->cls, out);
}

// A factory has no reference count: a single release deletes it, and self must not be used
// afterwards.
void factoryRelease(vtl_class_factory *self)
{
    if (!self)
        return;
    delete reinterpret_cast<ClassFactory *>(self);
    --liveFactories;
}

QUuid uuidOf(const vtl_guid &g)
{
    return QUuid(g.data1, g.data2, g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5],
                 g.data4[6], g.data4[7]);
}

// Registering and unregistering both take the name from here, so they work on the same file in the
// user's data folder.
QString registrationFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vantorel/registration.json");
}

} // namespace

extern "C" {

int32_t vtl_create(const char *prog_id, vtl_object **out)
{
    if (!prog_id || !out)
        return VTL_E_INVALIDARG;
    *out = nullptr;
    const ClassInfo *cls = classByProgId(QString::fromUtf8(prog_id));
    if (!cls)
        return VTL_E_CLASSNOTREG;
    // ClassBuilder fills in create only for classes declared creatable, so this test has to come
    // before createObject calls it.
    if (!cls->creatable())
        return VTL_E_NOAGGREGATION;
    return createObject(*cls, out);
}

int32_t vtl_get_dispid(vtl_object *obj, const char *name, int32_t *dispid)
{
    if (!obj || !name || !dispid)
        return VTL_E_INVALIDARG;
    // The getter and setter of a property share one dispatch id, so a name needs only one answer;
    // the flags passed to vtl_invoke tell the two apart.
    const MemberInfo *member = obj->target->classInfo().findByName(QString::fromUtf8(name));
    if (!member)
        return VTL_E_UNKNOWNNAME;
    *dispid = member->dispid;
    return VTL_OK;
}

// Runs one member in four steps: find it by id and flags, convert the arguments, call it, then
// write back by-reference arguments and the result. The arguments stay the host's to clear.
// Failures come back as return codes, with details in error where a text is made.
int32_t vtl_invoke(vtl_object *obj, int32_t dispid, int32_t flags, vtl_variant *args, int32_t arg_count,
                   vtl_variant *result, vtl_error *error)
{
    // The result is empty on every way out, refusals included, so a host
    // may clear it after any failure.
    if (result)
        vtl_variant_init(result);
    if (!obj || arg_count < 0 || (arg_count > 0 && !args))
        return VTL_E_INVALIDARG;
    const MemberInfo *member = obj->target->classInfo().find(dispid, flags);
    if (!member)
        return VTL_E_MEMBERNOTFOUND;
    // Named only when something fails: the happy path makes no text.
    const auto source = [&] { return qualifiedName(obj->target->classInfo(), *member); };
    // The count must match exactly, as there are no optional arguments. For a setter the value
    // counts too: one index plus the value makes two.
    if (static_cast<std::size_t>(arg_count) != member->params.size()) {
        fillError(error, VTL_E_BADPARAMCOUNT, source(),
                  QStringLiteral("%1 takes %2 arguments (%3), not %4")
                      .arg(source())
                      .arg(member->params.size())
                      .arg(parameterList(*member))
                      .arg(arg_count));
        return VTL_E_BADPARAMCOUNT;
    }
    try {
        std::vector<Variant> values;
        values.reserve(static_cast<std::size_t>(arg_count));
        for (int32_t i = 0; i < arg_count; ++i) {
            // ConversionError does not say which argument failed, so it is replaced here, where
            // the position is known, by an ArgumentError that carries it.
            try {
                values.push_back(fromC(args[i]));
            } catch (const ConversionError &) {
                throw ArgumentError{i};
            }
        }
        // Keep the object alive for the call even if the member releases the
        // last other reference to it.
        const ObjectRef self = obj->target;
        const Variant value = member->invoke(*self, values);
        // The invoker has put the new values of in/out parameters into values. They reach the host
        // only now, so a member that throws leaves the host's arguments as they were. Each old
        // value is cleared first because toC overwrites without freeing.
        for (std::size_t i = 0; i < member->params.size(); ++i) {
            if (!member->params[i].byRef)
                continue;
            vtl_variant_clear(&args[i]);
            toC(values[i], &args[i]);
        }
        if (result)
            toC(value, result);
        return VTL_OK;
    } catch (const ConversionError &) {
        // Failed argument conversions arrive as ArgumentError, so a ConversionError here arose
        // elsewhere in the call and has no position to name.
        fillError(error, VTL_E_TYPEMISMATCH, source(), QStringLiteral("Type mismatch in a value of %1").arg(source()));
        return VTL_E_TYPEMISMATCH;
    } catch (const ArgumentError &refused) {
        fillError(error, VTL_E_TYPEMISMATCH, source(),
                  refusedArgument(*member, source(), args[refused.index], refused.index));
        return VTL_E_TYPEMISMATCH;
    } catch (const AutomationError &e) {
        // The member's own error number travels in the error record, while the return code just
        // says that there is one. createObject, without a record, returns the number itself.
        fillError(error, e.number(), e.source(), e.description());
        return VTL_E_EXCEPTION;
    } catch (const std::bad_alloc &) {
        // Making a message would need memory again, so error is left unfilled.
        return VTL_E_OUTOFMEMORY;
    } catch (const std::exception &e) {
        fillError(error, VTL_E_FAIL, source(), QString::fromLocal8Bit(e.what()));
        return VTL_E_EXCEPTION;
    } catch (...) {
        // Nothing may unwind into a C host.
        return VTL_E_FAIL;
    }
}

int32_t vtl_enum_next(vtl_object *enumerator, vtl_variant *item)
{
    if (!enumerator || !item)
        return VTL_E_INVALIDARG;
    // Only the objects that a collection's NewEnum member hands out can be walked; others are
    // refused as an invalid argument.
    auto *walker = dynamic_cast<Enumerator *>(enumerator->target.get());
    if (!walker)
        return VTL_E_INVALIDARG;
    // The item is overwritten without being freed, so a host that reuses one variant clears it
    // between calls. At the end it stays empty and the call returns 1.
    vtl_variant_init(item);
    Variant next;
    if (!walker->next(next))
        return 1;
    toC(next, item);
    return 0;
}

void vtl_addref(vtl_object *obj)
{
    if (obj)
        ++obj->references;
}

void vtl_release(vtl_object *obj)
{
    // The decrement is atomic, so just one caller sees 0 and deletes the handle. That drops the
    // handle's share in the target, which lives on while other references hold it.
    if (obj && --obj->references == 0) {
        delete obj;
        --liveHandles;
    }
}

int32_t vtl_same_object(const vtl_object *a, const vtl_object *b)
{
    if (a == b)
        return 1;
    // Targets are compared, not handles, because toC makes a new handle each time it passes an
    // object out. Two null pointers have already counted as equal above.
    return a && b && a->target == b->target ? 1 : 0;
}

// Makes a variant empty without freeing what it held. It suits fresh memory; a variant that may
// own a string or handle needs vtl_variant_clear.
void vtl_variant_init(vtl_variant *v)
{
    if (!v)
        return;
    v->type = VTL_EMPTY;
    v->v.r8 = 0;
}

void vtl_variant_clear(vtl_variant *v)
{
    if (!v)
        return;
    if (v->type == VTL_STR)
        std::free(v->v.str);
    else if (v->type == VTL_OBJECT)
        vtl_release(v->v.obj);
    // Emptying the variant drops the freed pointer, so clearing it a second time does nothing.
    vtl_variant_init(v);
}

const char *vtl_class_name(vtl_object *obj)
{
    if (!obj)
        return nullptr;
    // Class names are ASCII and the descriptions live as long as the library.
    static thread_local std::vector<std::pair<const ClassInfo *, QByteArray>> names;
    const ClassInfo *cls = &obj->target->classInfo();
    for (const auto &[info, name] : names)
        if (info == cls)
            return name.constData();
    // The vector may move its entries as it grows, but a QByteArray keeps its characters in a
    // separate block. Pointers returned earlier thus stay valid until the thread ends.
    names.emplace_back(cls, cls->name.toUtf8());
    return names.back().second.constData();
}

const char *vtl_type_library(void)
{
    // Built on the first call and kept, so the pointer stays good while the library is loaded and
    // the host must not free it.
    static const QByteArray json = typeLibraryJson();
    return json.constData();
}

int32_t vtl_set_owner_window(uintptr_t native_window)
{
    try {
        setOwnerWindowId(native_window);
        return VTL_OK;
    } catch (const AutomationError &e) {
        return e.number();
    }
}

int32_t DllGetClassObject(const vtl_guid *clsid, const vtl_guid *iid, void **out)
{
    if (!clsid || !out)
        return VTL_E_INVALIDARG;
    *out = nullptr;
    static const QUuid unknown = QUuid::fromString(QLatin1String("{00000000-0000-0000-C000-000000000046}"));
    static const QUuid classFactory = QUuid::fromString(QLatin1String("{00000001-0000-0000-C000-000000000046}"));
    // A null iid is accepted as well as IUnknown and IClassFactory; in each case the host gets the
    // same vtl_class_factory.
    if (iid && uuidOf(*iid) != unknown && uuidOf(*iid) != classFactory)
        return VTL_E_NOINTERFACE;
    const ClassInfo *cls = classByClsid(uuidOf(*clsid));
    if (!cls)
        return VTL_E_CLASSNOTREG;
    if (!cls->creatable())
        return VTL_E_NOAGGREGATION;
    auto *factory = new ClassFactory{{&factoryCreate, &factoryRelease}, cls};
    ++liveFactories;
    *out = factory;
    return VTL_OK;
}

// 0 means the library may be unloaded, 1 that a handle or factory is still out.
int32_t DllCanUnloadNow(void) { return liveHandles.load() == 0 && liveFactories.load() == 0 ? 0 : 1; }

int32_t DllRegisterServer(void)
{
    QJsonArray classes;
    for (const ClassInfo *cls : publicClasses())
        classes.append(QJsonObject{{QStringLiteral("progId"), cls->progId},
                                   {QStringLiteral("clsid"), cls->clsid.toString()},
                                   {QStringLiteral("creatable"), cls->creatable()}});
    const QJsonObject registration{{QStringLiteral("library"), componentLibraryFile()},
                                   {QStringLiteral("typeLibrary"), componentPath(QString(), QStringLiteral("Vantorelv52.json"))},
                                   {QStringLiteral("classes"), classes}};
    const QString file = registrationFile();
    // QSaveFile does not create missing folders, so the path has to exist before the file is
    // opened.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return VTL_E_FAIL;
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failure part
    // way leaves an earlier registration intact.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(registration).toJson()) < 0 || !out.commit())
        return VTL_E_FAIL;
    return VTL_OK;
}

int32_t DllUnregisterServer(void)
{
    const QString file = registrationFile();
    // A file that is not there counts as success, so unregistering twice is no error.
    return !QFile::exists(file) || QFile::remove(file) ? VTL_OK : VTL_E_FAIL;
}

} // extern "C"
