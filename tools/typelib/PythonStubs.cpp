// vantorel/__init__.pyi: the Python package as mypy, pyright and IDEs see it.
// The package makes its classes from the type library at import time; the
// stubs say the same ahead of time, with each member's documentation.
#include "Outputs.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace vantorel::typelib {

namespace {

QString str(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toString(); }

struct Types {
    QSet<QString> enumerations;
    QSet<QString> classes;

    // The Python type of a value the component hands out.
    QString result(const QString &type) const
    {
        static const QHash<QString, QString> simple = {
            {QStringLiteral("short"), QStringLiteral("int")},     {QStringLiteral("long"), QStringLiteral("int")},
            {QStringLiteral("double"), QStringLiteral("float")},  {QStringLiteral("boolean"), QStringLiteral("bool")},
            {QStringLiteral("date"), QStringLiteral("datetime.datetime")},
            {QStringLiteral("string"), QStringLiteral("str")},    {QStringLiteral("void"), QStringLiteral("None")},
        };
        if (simple.contains(type))
            return simple.value(type);
        if (enumerations.contains(type) || classes.contains(type))
            return type;
        return QStringLiteral("Any");
    }

    // The Python types a parameter accepts: what the binding converts.
    QString argument(const QString &type) const
    {
        if (type == QLatin1String("double"))
            return QStringLiteral("float");
        if (type == QLatin1String("date"))
            return QStringLiteral("datetime.date | float");
        if (enumerations.contains(type))
            return type + QStringLiteral(" | int");
        if (classes.contains(type))
            return type + QStringLiteral(" | None");
        return result(type);
    }
};

// A docstring body: one line, nothing that ends it early.
QString docstring(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1String("\"\"\""), QLatin1String("'''"));
    return QStringLiteral("\"\"\"") + text + QStringLiteral("\"\"\"");
}

bool isKeyword(const QString &name)
{
    static const QSet<QString> keywords = {
        QStringLiteral("False"), QStringLiteral("None"), QStringLiteral("True"), QStringLiteral("and"),
        QStringLiteral("as"), QStringLiteral("assert"), QStringLiteral("async"), QStringLiteral("await"),
        QStringLiteral("break"), QStringLiteral("class"), QStringLiteral("continue"), QStringLiteral("def"),
        QStringLiteral("del"), QStringLiteral("elif"), QStringLiteral("else"), QStringLiteral("except"),
        QStringLiteral("finally"), QStringLiteral("for"), QStringLiteral("from"), QStringLiteral("global"),
        QStringLiteral("if"), QStringLiteral("import"), QStringLiteral("in"), QStringLiteral("is"),
        QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"), QStringLiteral("or"),
        QStringLiteral("pass"), QStringLiteral("raise"), QStringLiteral("return"), QStringLiteral("try"),
        QStringLiteral("while"), QStringLiteral("with"), QStringLiteral("yield")};
    return keywords.contains(name);
}

QString parameterName(const QString &name) { return isKeyword(name) ? name + QLatin1Char('_') : name; }

void writeMethod(QTextStream &out, const Types &types, const QJsonObject &member)
{
    const QJsonArray params = member.value(QLatin1String("params")).toArray();
    // By-reference parameters at the end may be left out; the method then
    // returns the result, if any, and the outputs as a tuple.
    int required = static_cast<int>(params.size());
    while (required > 0 && params[required - 1].toObject().value(QLatin1String("byRef")).toBool())
        --required;
    QStringList signature{QStringLiteral("self")};
    QStringList outputs;
    if (str(member, "result") != QLatin1String("void"))
        outputs << types.result(str(member, "result"));
    bool byRef = false;
    for (int i = 0; i < params.size(); ++i) {
        const QJsonObject p = params[i].toObject();
        QString text = parameterName(str(p, "name")) + QStringLiteral(": ") + types.argument(str(p, "type"));
        if (i >= required)
            text += QStringLiteral(" = ...");
        signature << text;
        if (p.value(QLatin1String("byRef")).toBool()) {
            byRef = true;
            outputs << types.result(str(p, "type"));
        }
    }
    const QString result = byRef ? QStringLiteral("tuple[%1]").arg(outputs.join(QLatin1String(", ")))
                                 : types.result(str(member, "result"));
    out << "    def " << str(member, "name") << '(' << signature.join(QLatin1String(", ")) << ") -> " << result
        << ":\n        " << docstring(helpOf(member)) << "\n";
}

void writeProperty(QTextStream &out, const Types &types, const QJsonObject *get, const QJsonObject *put)
{
    const QJsonObject &some = get ? *get : *put;
    const QString name = str(some, "name");
    const bool indexed = (get && !get->value(QLatin1String("params")).toArray().isEmpty()) ||
                         (put && put->value(QLatin1String("params")).toArray().size() > 1);
    const QString valueType =
        get ? types.result(str(*get, "result"))
            : types.result(str(put->value(QLatin1String("params")).toArray().last().toObject(), "type"));
    out << "    @property\n";
    if (indexed) {
        out << "    def " << name << "(self) -> IndexedProperty[" << valueType << "]:\n        "
            << docstring(helpOf(some)) << "\n";
        return;
    }
    out << "    def " << name << "(self) -> " << valueType << ":\n        " << docstring(helpOf(some)) << "\n";
    if (put) {
        const QString accepted =
            types.argument(str(put->value(QLatin1String("params")).toArray().first().toObject(), "type"));
        out << "    @" << name << ".setter\n    def " << name << "(self, value: " << accepted << ") -> None: ...\n";
    }
}

void writeCollection(QTextStream &out, const Types &types, const QJsonArray &members)
{
    QJsonObject item;
    bool count = false, enumerator = false;
    for (const QJsonValue &m : members) {
        const QJsonObject member = m.toObject();
        if (member.value(QLatin1String("dispid")).toInt() == 0 && str(member, "kind") != QLatin1String("propput") &&
            item.isEmpty())
            item = member;
        if (member.value(QLatin1String("dispid")).toInt() == -4)
            enumerator = true;
        if (str(member, "name").compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0 &&
            member.value(QLatin1String("params")).toArray().isEmpty())
            count = true;
    }
    if (item.isEmpty())
        return;
    const QString itemType = types.result(str(item, "result"));
    out << "    def __getitem__(self, key: int) -> " << itemType << ": ...\n";
    if (count)
        out << "    def __len__(self) -> int: ...\n";
    if (enumerator)
        out << "    def __iter__(self) -> Iterator[" << itemType << "]: ...\n";
}

} // namespace

QString pythonStubs(const QJsonObject &library)
{
    Types types;
    const QJsonArray enumerations = library.value(QLatin1String("enumerations")).toArray();
    const QJsonArray classes = library.value(QLatin1String("classes")).toArray();
    for (const QJsonValue &e : enumerations)
        types.enumerations.insert(str(e.toObject(), "name"));
    for (const QJsonValue &c : classes)
        types.classes.insert(str(c.toObject(), "name"));

    QString text;
    QTextStream out(&text);
    out << "# The vantorel package as type checkers see it, written by the build from\n"
        << "# the component's type library (" << str(library, "name") << ' ' << str(library, "version")
        << "); do not edit.\n"
        << "import datetime\nimport enum\nfrom typing import Any, Generic, Iterator, Literal, TypeVar, overload\n\n"
        << "__version__: str\ncomponent_dir: str\ntype_library: dict[str, Any]\n"
        << "enumerations: dict[str, type[enum.IntEnum]]\nclasses: dict[str, type[AutomationObject]]\n\n"
        << "_T = TypeVar(\"_T\")\n_Self = TypeVar(\"_Self\", bound=\"AutomationObject\")\n\n"
        << "class AutomationError(Exception):\n"
        << "    \"\"\"A failed call into the component: its number, source and description.\"\"\"\n"
        << "    number: int\n    source: str\n    description: str\n"
        << "    def __init__(self, number: int, source: str, description: str) -> None: ...\n\n"
        << "class AutomationObject:\n"
        << "    \"\"\"One reference to an object of the component.\"\"\"\n"
        << "    def __enter__(self: _Self) -> _Self: ...\n"
        << "    def __exit__(self, *exc_info: object) -> None: ...\n\n"
        << "class IndexedProperty(Generic[_T]):\n"
        << "    \"\"\"An indexed property: obj.Center[0] reads it, obj.Center[0] = 1.5 writes it.\"\"\"\n"
        << "    def __getitem__(self, key: int) -> _T: ...\n"
        << "    def __setitem__(self, key: int, value: _T) -> None: ...\n"
        << "    def __call__(self, *keys: int) -> _T: ...\n\n"
        << "def release(obj: AutomationObject) -> None:\n"
        << "    \"\"\"Gives the object's reference back to the component now.\"\"\"\n"
        << "def set_owner_window(window: int | Any | None) -> None:\n"
        << "    \"\"\"The host's window (an id, or an object with winId()) that owns every dialog.\"\"\"\n"
        << "def to_automation_date(value: datetime.date) -> float: ...\n"
        << "def from_automation_date(value: float) -> datetime.datetime: ...\n";

    for (const QJsonValue &e : enumerations) {
        const QJsonObject enumeration = e.toObject();
        out << "\nclass " << str(enumeration, "name") << "(enum.IntEnum):\n";
        for (const QJsonValue &v : enumeration.value(QLatin1String("values")).toArray())
            out << "    " << str(v.toObject(), "name") << " = " << v.toObject().value(QLatin1String("value")).toInt()
                << '\n';
    }

    out << "\nclass ErrorNumber(enum.IntEnum):\n"
        << "    \"\"\"Every error number a member can raise, as AutomationError.number holds it.\"\"\"\n";
    for (const QJsonValue &e : library.value(QLatin1String("errors")).toArray())
        out << "    " << str(e.toObject(), "name") << " = " << e.toObject().value(QLatin1String("number")).toInt()
            << "\n";

    for (const QJsonValue &c : classes) {
        const QJsonObject cls = c.toObject();
        out << "\nclass " << str(cls, "name") << "(AutomationObject):\n    "
            << docstring(str(cls, "name") + QStringLiteral(" (") + str(cls, "progId") + QStringLiteral(")")) << '\n';
        const QJsonArray members = cls.value(QLatin1String("members")).toArray();
        QSet<QString> written;
        for (const QJsonValue &m : members) {
            const QJsonObject member = m.toObject();
            const QString name = str(member, "name");
            if (member.value(QLatin1String("hidden")).toBool() || written.contains(name))
                continue;
            written.insert(name);
            if (str(member, "kind") == QLatin1String("method")) {
                writeMethod(out, types, member);
                continue;
            }
            const QJsonObject *get = nullptr, *put = nullptr;
            QJsonObject getMember, putMember;
            for (const QJsonValue &other : members) {
                const QJsonObject o = other.toObject();
                if (str(o, "name") != name)
                    continue;
                if (str(o, "kind") == QLatin1String("propget"))
                    getMember = o, get = &getMember;
                else if (str(o, "kind") == QLatin1String("propput"))
                    putMember = o, put = &putMember;
            }
            writeProperty(out, types, get, put);
        }
        writeCollection(out, types, members);
    }

    out << '\n';
    for (const QJsonValue &c : classes) {
        const QJsonObject cls = c.toObject();
        if (!cls.value(QLatin1String("creatable")).toBool())
            continue;
        out << "@overload\ndef create(name: Literal[\"" << str(cls, "name") << "\", \"" << str(cls, "progId")
            << "\"]) -> " << str(cls, "name") << ": ...\n";
    }
    out << "@overload\ndef create(name: str) -> AutomationObject:\n"
        << "    \"\"\"A new object of a creatable class, named as \\\"Lighting\\\" or by its ProgID.\"\"\"\n";
    return text;
}

} // namespace vantorel::typelib
