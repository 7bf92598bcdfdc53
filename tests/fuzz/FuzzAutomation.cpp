// The automation boundary as a host drives it: sequences of creation,
// dispatch-id lookup and invocation with names, ids, flags, argument counts
// and variant types from the input. Members that open a window are left
// out (a fuzzer cannot answer a modal dialog); a guard stops the run if any
// other call opens one, so a member missing from the table is seen.
#include "FuzzSupport.h"

#include "frame/ComponentFolder.h"
#include "frame/automation/Registry.h"

#include <vantorel/vantorel.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace vantorel::automation;

namespace {

// Members that run a dialog or ask a question. Every Show... method runs
// its dialog; clsMaterial.save may ask before replacing a file.
bool opensAWindow(const QString &className, const QString &member)
{
    if (member.startsWith(QLatin1String("Show"), Qt::CaseInsensitive))
        return true;
    // The class name must match exactly, while the member name is compared without regard to case.
    static const std::pair<const char *, const char *> table[] = {{"clsMaterial", "save"}};
    for (const auto &[cls, name] : table)
        if (className == QLatin1String(cls) && member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Finds the registry entry for a live object by its class name. The result is null when the name
// is null or belongs to no public class, so callers must be ready for an object without class
// information.
const ClassInfo *classOf(vtl_object *obj)
{
    const char *name = vtl_class_name(obj);
    for (const ClassInfo *c : publicClasses())
        if (name && c->name == QLatin1String(name))
            return c;
    return nullptr;
}

std::vector<const ClassInfo *> creatableClasses()
{
    std::vector<const ClassInfo *> out;
    for (const ClassInfo *c : publicClasses())
        if (c->creatable())
            out.push_back(c);
    return out;
}

// A host's application, as a CAD program has one; created before the
// component is first called.
QApplication &application()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so all three are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "fuzz_automation";
    static char *argv[] = {name, nullptr};
    fuzz::scratch();
    vantorel::setComponentFolder(fuzz::componentFolder());
    static QApplication app(argc, argv);
    return app;
}

// Fires only inside an event loop, that is, when a call runs a modal
// window after all.
class WindowGuard {
public:
    // A zero-interval timer fires as soon as an event loop runs, and nothing here runs one between
    // arm and disarm. The timeout can therefore only come from a loop started inside the guarded
    // call.
    WindowGuard()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            std::fprintf(stderr, "%s opened a window\n", m_what.c_str());
            std::abort();
        });
    }
    void arm(std::string what)
    {
        m_what = std::move(what);
        m_timer.start();
    }
    void disarm() { m_timer.stop(); }

private:
    QTimer m_timer;
    std::string m_what;
};

// Holds one reference for each entry in m_objects and releases them all at the end of the input.
// Objects made by one step become targets or arguments of later ones.
class Session {
public:
    explicit Session(fuzz::Bytes &bytes) : m_bytes(bytes) {}
    ~Session()
    {
        for (vtl_object *o : m_objects)
            vtl_release(o);
    }

    void run()
    {
        // At most 24 steps per input. Remainders 2 and 3 both invoke, so half of the byte values
        // lead to a call.
        for (int step = 0; step < 24 && !m_bytes.empty(); ++step) {
            switch (m_bytes.byte() % 4) {
            case 0: create(); break;
            case 1: lookUp(); break;
            default: invoke(); break;
            }
        }
    }

private:
    // Takes over the caller's reference. Beyond eight objects the oldest is released first, so a
    // pointer from held() must not be used after keep() unless it has its own reference.
    void keep(vtl_object *obj)
    {
        if (!obj)
            return;
        if (m_objects.size() >= 8) {
            vtl_release(m_objects.front());
            m_objects.erase(m_objects.begin());
        }
        m_objects.push_back(obj);
    }

    // Lends a pointer without adding a reference. With no objects it returns null and consumes no
    // input.
    vtl_object *held()
    {
        if (m_objects.empty())
            return nullptr;
        return m_objects[m_bytes.byte() % m_objects.size()];
    }

    void create()
    {
        static const std::vector<const ClassInfo *> classes = creatableClasses();
        const uint8_t choice = m_bytes.byte();
        // With 5 classes, for example, choices 0 to 4 take a registered id as written, 5 to 9 the
        // same ids in lower case, and the rest free text.
        std::string progId = choice < 2 * classes.size() ? classes[choice % classes.size()]->progId.toStdString()
                                                         : m_bytes.text(40);
        if (choice >= classes.size() && choice < 2 * classes.size())
            for (char &c : progId)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Starts as a non-null dummy, so a failing call that does not set the pointer to null
        // trips the check below.
        vtl_object *obj = reinterpret_cast<vtl_object *>(1);
        const int32_t rc = vtl_create(progId.c_str(), &obj);
        if ((rc == 0) != (obj != nullptr))
            std::abort();  // an object exactly on success
        keep(obj);
    }

    void lookUp()
    {
        vtl_object *obj = held();
        const ClassInfo *cls = obj ? classOf(obj) : nullptr;
        std::string name;
        const uint8_t choice = m_bytes.byte();
        // Choices below 200 use a real member name when the class is known; the rest try free
        // text.
        if (cls && !cls->members.empty() && choice < 200)
            name = cls->members[choice % cls->members.size()].name.toStdString();
        else
            name = m_bytes.text(32);
        int32_t dispid = 12345;
        const int32_t rc = vtl_get_dispid(obj, m_bytes.byte() & 1 ? name.c_str() : nullptr, &dispid);
        if (rc == 0 && cls && !cls->findByName(QString::fromStdString(name)))
            std::abort();  // an id only for a member the class has
    }

    // Builds a variant that owns what it holds, because invoke() clears every argument after the
    // call.
    vtl_variant argument()
    {
        vtl_variant v;
        vtl_variant_init(&v);
        const uint8_t type = m_bytes.byte();
        switch (type % 11) {
        case 0: break;
        case 1: v.type = VTL_NULL; break;
        case 2: v.type = VTL_I2; v.v.i2 = m_bytes.take<int16_t>(); break;
        case 3: v.type = VTL_I4; v.v.i4 = m_bytes.take<int32_t>(); break;
        case 4: v.type = VTL_R8; v.v.r8 = m_bytes.take<double>(); break;
        case 5: v.type = VTL_DATE; v.v.r8 = m_bytes.take<double>(); break;
        case 6: {
            v.type = VTL_STR;
            const std::string s = m_bytes.text(48);
            // The variant needs its own heap copy, since s ends with this block.
            v.v.str = strdup(s.c_str());
            break;
        }
        case 7: {
            v.type = VTL_OBJECT;
            v.v.obj = held();
            // The session keeps its own reference, so the argument needs a second one for the
            // later clear to give up.
            if (v.v.obj)
                vtl_addref(v.v.obj);
            break;
        }
        case 8: v.type = VTL_BOOL; v.v.boolean = m_bytes.take<int16_t>(); break;
        case 9: v.type = VTL_STR; v.v.str = nullptr; break;
        // Remainder 10 lands here: a byte of 10 gives type 30, and 21 gives 41.
        default: v.type = 20 + type; break;  // no such type; owns nothing
        }
        return v;
    }

    void invoke()
    {
        vtl_object *obj = held();
        const ClassInfo *cls = obj ? classOf(obj) : nullptr;
        const uint8_t choice = m_bytes.byte();
        int32_t dispid;
        int32_t flags;
        size_t expected = 0;
        // A real member brings its own id, kind and parameter count, so most calls get past the
        // lookup; otherwise the id and flags come from the input and expected stays 0.
        if (cls && !cls->members.empty() && choice < 224) {
            const MemberInfo &m = cls->members[choice % cls->members.size()];
            dispid = m.dispid;
            flags = static_cast<int32_t>(m.kind);
            expected = m.params.size();
        } else {
            dispid = m_bytes.take<int32_t>();
            flags = m_bytes.byte() % 8;
        }
        // One byte value in eight replaces the flags, which also tries real members with a kind
        // that is not theirs.
        if (m_bytes.byte() < 32)
            flags = m_bytes.byte() % 8;
        if (cls) {
            // Must follow the last change to the flags, because the lookup depends on them.
            // Returning here leaks nothing, as no argument has been built yet.
            const MemberInfo *member = cls->find(dispid, flags);
            if (member && opensAWindow(cls->name, member->name))
                return;
        }
        const uint8_t countChoice = m_bytes.byte();
        // From 200 up the count ranges from -2 to 9: 200 gives 6 and 204 gives -2. A negative
        // count builds no arguments but is still passed on.
        int32_t count = countChoice < 200 ? static_cast<int32_t>(expected) : countChoice % 12 - 2;
        std::vector<vtl_variant> args;
        for (int32_t i = 0; i < count; ++i)
            args.push_back(argument());
        vtl_variant result;
        // The fill pattern makes a result that the call never wrote show up as an unknown type
        // below.
        std::memset(&result, 0xA5, sizeof result);
        vtl_error error;
        // Each of the low four bits replaces one pointer with null: object, arguments, result,
        // error. The count stays the same even when the arguments are null.
        const uint8_t pointers = m_bytes.byte();
        m_guard.arm((cls ? cls->name.toStdString() : std::string("?")) + " dispid " + std::to_string(dispid));
        vtl_invoke((pointers & 1) ? nullptr : obj, dispid, flags, (pointers & 2) ? nullptr : args.data(), count,
                   (pointers & 4) ? nullptr : &result, (pointers & 8) ? nullptr : &error);
        m_guard.disarm();
        // The arguments stay the caller's, so they are cleared whatever the call returned.
        for (vtl_variant &a : args)
            vtl_variant_clear(&a);
        if (!(pointers & 4)) {
            static const int32_t types[] = {VTL_EMPTY, VTL_NULL, VTL_I2,     VTL_I4,  VTL_R8,
                                            VTL_DATE,  VTL_STR,  VTL_OBJECT, VTL_BOOL};
            if (std::find(std::begin(types), std::end(types), result.type) == std::end(types)) {
                std::fprintf(stderr, "the result was left uninitialised (type %d)\n", result.type);
                std::abort();
            }
            if (result.type == VTL_OBJECT && result.v.obj) {
                // The reference moves to the session. Without the reset that follows, the clear
                // below would release it a second time.
                keep(result.v.obj);
                vtl_variant_init(&result);
            }
            vtl_variant_clear(&result);  // initialised on every path
        }
    }

    fuzz::Bytes &m_bytes;
    std::vector<vtl_object *> m_objects;
    WindowGuard m_guard;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Comes before the session, whose guard holds a QTimer that relies on the application. Later
    // inputs reuse the same one.
    application();
    fuzz::Bytes bytes(data, size);
    Session session(bytes);
    session.run();
    return 0;
}
