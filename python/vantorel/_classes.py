"""Python classes made from the type library, and the calls behind them.

Every public class of the type library becomes a Python class: properties
become attributes, indexed properties objects that take an index, methods
methods with their typed signature. Nothing here names a class or a member
of the component; a class the component adds is there without a change.
What an object is and how long it lives is in _lifetime.
"""

import ctypes
import inspect
import keyword
import threading

from . import _convert, _errors, _native
from ._lifetime import AutomationObject, _check, _component, _new_reference, _pending_releases, _wrap, release

# What a by-reference argument holds when the caller leaves it out.
_OUT_DEFAULTS = {"short": 0, "long": 0, "double": 0.0, "boolean": False, "date": 0.0, "string": ""}

def _take(variant, type_name):
    return _convert.take(variant, type_name, _component.enumerations, _wrap)


# The result and error buffers of each thread, made once: building a
# vtl_error (772 bytes) and two byref() pointers for every call cost more
# than the call itself. A call reads its buffers before any other Python
# code of its thread can run, so a call made from inside a dialog's event
# loop (a host with a Qt binding) cannot disturb an outer one.
_scratch = threading.local()

# Only strings and objects make a variant own something; every other kind
# needs no vtl_variant_clear, which saves a ctypes round trip per value.
_OWNING = (_native.STR, _native.OBJECT)


def _buffers():
    try:
        return _scratch.buffers
    except AttributeError:
        result, error = _native.Variant(), _native.Error()
        _scratch.buffers = (result, ctypes.byref(result), error, ctypes.byref(error))
        return _scratch.buffers


def _invoke(obj, source, dispid, flags, values, params, result_type):
    """Calls a member; returns its result and the by-reference outputs."""
    _check(obj, source)
    lib = _component.lib
    count = len(values)
    args = (_native.Variant * count)() if count else None
    result, result_ref, error, error_ref = _buffers()
    try:
        for i, (value, param) in enumerate(zip(values, params)):
            _convert.put(args[i], value, param["type"], _new_reference)
        code = lib.vtl_invoke_unchecked(obj._vtl_pointer, dispid, flags, args, count, result_ref, error_ref)
        if code != _native.OK:
            raise _errors.from_result(code, source, error)
        try:
            value = _take(result, result_type)
            outputs = [_take(args[i], p["type"]) for i, p in enumerate(params) if p["byRef"]]
        finally:
            if result.type in _OWNING:
                lib.vtl_variant_clear(result_ref)
    finally:
        for i in range(count):
            if args[i].type in _OWNING:
                lib.vtl_variant_clear(ctypes.byref(args[i]))
    return value, outputs


def _reader(source, dispid, result_type):
    """A property read without arguments, the commonest call: the same as
    _invoke, with what can be decided once decided once."""
    get_ident = threading.get_ident
    R8, I4, BOOL, PROPERTYGET = _native.R8, _native.I4, _native.BOOL, _native.PROPERTYGET
    enumerations = _component.enumerations
    plain = result_type not in enumerations

    def read(self):
        if self._vtl_handle is None or get_ident() != self._vtl_thread or _pending_releases():
            _check(self, source)
        result, result_ref, error, error_ref = _buffers()
        code = _component.lib.vtl_invoke_unchecked(self._vtl_pointer, dispid, PROPERTYGET, None, 0, result_ref,
                                                   error_ref)
        if code:
            raise _errors.from_result(code, source, error)
        kind = result.type
        if kind == R8:
            return result.v.r8
        if plain and kind == I4:
            return result.v.i4
        if kind == BOOL:
            return result.v.boolean != 0
        try:
            return _take(result, result_type)
        finally:
            if result.type in _OWNING:
                _component.lib.vtl_variant_clear(result_ref)

    return read


# Members ------------------------------------------------------------------


def _signature_text(member, with_result=True):
    params = ", ".join(
        ("ByRef " if p["byRef"] else "") + p["name"] + ": " + p["type"] for p in member["params"]
    )
    text = "%s(%s)" % (member["name"], params)
    return text + " -> " + member["result"] if with_result else text


def _dispid_text(member):
    return member.get("dispidHex") or str(member["dispid"])


def _parameter_name(name):
    return name + "_" if keyword.iskeyword(name) else name


def _make_method(class_name, member):
    params = member["params"]
    lower_names = {p["name"].lower(): i for i, p in enumerate(params)}
    required = len(params)
    while required and params[required - 1]["byRef"]:
        required -= 1
    has_outputs = any(p["byRef"] for p in params)
    source = class_name + "!" + member["name"]
    flags = _native.METHOD | (_native.PROPERTYGET if member["kind"] == "propget" else 0)

    def method(self, *args, **kwargs):
        values = list(args)
        if len(values) > len(params):
            raise TypeError("%s takes %d arguments (%d given)" % (source, len(params), len(values)))
        values += [_MISSING] * (len(params) - len(values))
        for key, value in kwargs.items():
            index = lower_names.get(key.rstrip("_").lower())
            if index is None:
                raise TypeError("%s has no parameter %r" % (source, key))
            if values[index] is not _MISSING:
                raise TypeError("%s got two values for %r" % (source, key))
            values[index] = value
        for i, p in enumerate(params):
            if values[i] is _MISSING:
                if i < required:
                    raise TypeError("%s needs the argument %r" % (source, p["name"]))
                values[i] = _OUT_DEFAULTS.get(p["type"])
        value, outputs = _invoke(self, source, member["dispid"], flags, values, params, member["result"])
        if not has_outputs:
            return value
        return tuple(([] if member["result"] == "void" else [value]) + outputs)

    method.__module__ = "vantorel"
    method.__name__ = member["name"]
    method.__qualname__ = class_name + "." + member["name"]
    method.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD)]
        + [
            inspect.Parameter(
                _parameter_name(p["name"]),
                inspect.Parameter.POSITIONAL_OR_KEYWORD,
                annotation=_python_type(p["type"]),
                **({"default": None} if i >= required else {}),
            )
            for i, p in enumerate(params)
        ],
        return_annotation=tuple if has_outputs else _python_type(member["result"]),
    )
    doc = [_signature_text(member), ""]
    if member.get("help"):
        doc += [member["help"], ""]
    doc.append("Method, dispatch id %s." % _dispid_text(member))
    if has_outputs:
        outputs = [p["name"] for p in params if p["byRef"]]
        if member["result"] != "void":
            outputs.insert(0, "the result")
        doc.append(
            "By-reference parameters may be left out; returns the tuple (%s)." % ", ".join(outputs)
        )
    method.__doc__ = "\n".join(doc)
    return method


class _Missing:
    def __repr__(self):
        return "<missing>"


_MISSING = _Missing()


def _python_type(type_name):
    return _convert.python_type(type_name, _component.enumerations, _component.classes)


class IndexedProperty:
    """An indexed property of one object: obj.Center[0] reads it,
    obj.Center[0] = 1.5 writes it, obj.Center(0) reads it too. Indexes go
    to the component as given."""

    __slots__ = ("_owner", "_name", "_get", "_put")

    def __init__(self, owner, name, get, put):
        self._owner = owner
        self._name = name
        self._get = get
        self._put = put

    def _source(self):
        return type(self._owner).__name__ + "!" + self._name

    def __getitem__(self, key):
        if self._get is None:
            raise AttributeError("%s cannot be read" % self._source())
        keys = key if isinstance(key, tuple) else (key,)
        value, _ = _invoke(
            self._owner, self._source(), self._get["dispid"], _native.PROPERTYGET, list(keys),
            self._get["params"], self._get["result"],
        )
        return value

    def __setitem__(self, key, value):
        if self._put is None:
            raise AttributeError("%s cannot be written" % self._source())
        keys = key if isinstance(key, tuple) else (key,)
        _invoke(
            self._owner, self._source(), self._put["dispid"], _native.PROPERTYPUT, list(keys) + [value],
            self._put["params"], "void",
        )

    def __call__(self, *keys):
        return self[keys]

    # Indexing from 0 upwards until an IndexError is not how these end.
    __iter__ = None

    def __repr__(self):
        return "<indexed property %s of %r>" % (self._source(), self._owner)


def _make_property(class_name, name, get, put):
    source = class_name + "!" + name
    indexed = bool((get and get["params"]) or (put and len(put["params"]) > 1))
    some = get or put
    if indexed:
        index_params = (get["params"] if get else put["params"][:-1])
        value_type = get["result"] if get else put["params"][-1]["type"]
        head = "%s[%s]: %s" % (name, ", ".join(p["name"] + ": " + p["type"] for p in index_params), value_type)
    else:
        value_type = get["result"] if get else put["params"][0]["type"]
        head = "%s: %s" % (name, value_type)
    access = "read and write" if get and put else ("read only" if get else "write only")
    help_line = some.get("help") or (put or {}).get("help")
    doc = "%s\n\n%sProperty, %s, dispatch id %s." % (
        head, help_line + "\n\n" if help_line else "", access, _dispid_text(some))
    if indexed:
        doc += " Indexed: obj.%s[i] reads it%s." % (name, ", obj.%s[i] = value writes it" % name if put else "")

        def fget(self):
            _check(self, source)
            return IndexedProperty(self, name, get, put)

        def fset(self, value):
            raise AttributeError("%s is indexed: write obj.%s[index] = value" % (source, name))

        return property(fget, fset, None, doc)

    read = _reader(source, get["dispid"], get["result"]) if get else None

    def write(self, value):
        _invoke(self, source, put["dispid"], _native.PROPERTYPUT, [value], put["params"], "void")

    def refuse(self, value):
        raise AttributeError("%s is read only" % source)

    return property(read if get else None, write if put else refuse, None, doc)


# Collections ----------------------------------------------------------------


def _add_collection_protocol(namespace, class_name, members):
    enumerator = next((m for m in members if m["dispid"] == _native.DISPID_NEWENUM and m["kind"] != "propput"), None)
    default_get = next((m for m in members if m["dispid"] == _native.DISPID_VALUE and m["kind"] != "propput"), None)
    default_put = next((m for m in members if m["dispid"] == _native.DISPID_VALUE and m["kind"] == "propput"), None)
    count = next((m for m in members if m["name"].lower() == "count" and m["kind"] != "propput" and not m["params"]), None)

    if default_get is not None:
        source = class_name + "!" + default_get["name"]

        def __getitem__(self, key):
            keys = key if isinstance(key, tuple) else (key,)
            value, _ = _invoke(
                self, source, _native.DISPID_VALUE, _native.METHOD | _native.PROPERTYGET, list(keys),
                default_get["params"], default_get["result"],
            )
            return value

        namespace["__getitem__"] = __getitem__
        namespace["__iter__"] = None  # unless the class has an enumerator, below
    if default_put is not None:
        put_source = class_name + "!" + default_put["name"]

        def __setitem__(self, key, value):
            keys = key if isinstance(key, tuple) else (key,)
            _invoke(
                self, put_source, _native.DISPID_VALUE, _native.PROPERTYPUT, list(keys) + [value],
                default_put["params"], "void",
            )

        namespace["__setitem__"] = __setitem__
    if count is not None:
        count_source = class_name + "!" + count["name"]
        count_flags = _native.METHOD | _native.PROPERTYGET

        def __len__(self):
            value, _ = _invoke(self, count_source, count["dispid"], count_flags, [], [], count["result"])
            return int(value)

        namespace["__len__"] = __len__
    if enumerator is not None:
        item_type = default_get["result"] if default_get else "variant"
        enum_source = class_name + "!" + enumerator["name"]

        def __iter__(self):
            walker, _ = _invoke(
                self, enum_source, _native.DISPID_NEWENUM, _native.METHOD | _native.PROPERTYGET, [], [], "IUnknown"
            )
            if walker is None:
                return iter(())
            return _walk(walker, item_type, enum_source)

        namespace["__iter__"] = __iter__


def _walk(walker, item_type, source):
    try:
        while True:
            handle = _check(walker, source)
            item = _native.Variant()
            code = _component.lib.vtl_enum_next(handle, ctypes.byref(item))
            if code == 1:
                return
            if code != 0:
                raise _errors.from_result(code, source)
            try:
                value = _take(item, item_type)
            finally:
                _component.lib.vtl_variant_clear(ctypes.byref(item))
            yield value
    finally:
        # A loop left early gives the enumerator back at once.
        if walker._vtl_handle is not None and threading.get_ident() == walker._vtl_thread:
            release(walker)


# Classes ------------------------------------------------------------------


def _class_doc(info):
    creatable = (
        "Create it with vantorel.create(%r)." % info["name"]
        if info.get("creatable")
        else "Other objects hand it out; it cannot be created."
    )
    return "%s (%s, interface %s). %s\n\nMembers: see below; names answer in any letter case." % (
        info["name"], info.get("progId", ""), info.get("interface", ""), creatable,
    )


def _fill_class(cls, info):
    name = info["name"]
    namespace = {}
    names = {}
    accessors = {}
    for member in info["members"]:
        if member.get("hidden"):
            continue
        if member["kind"] == "method":
            if member["name"] not in namespace:
                namespace[member["name"]] = _make_method(name, member)
        else:
            get_put = accessors.setdefault(member["name"], {})
            get_put.setdefault("get" if member["kind"] == "propget" else "put", member)
        names.setdefault(member["name"].lower(), member["name"])
    for member_name, get_put in accessors.items():
        namespace[member_name] = _make_property(name, member_name, get_put.get("get"), get_put.get("put"))
    _add_collection_protocol(namespace, name, info["members"])
    for key, value in namespace.items():
        setattr(cls, key, value)
    cls._vtl_names = names


def build(lib, type_library):
    """Makes the enumerations and classes of the type library."""
    import enum

    _component.lib = lib
    _component.library_name = type_library.get("name", "")
    _component.enumerations = {
        e["name"]: enum.IntEnum(e["name"], [(v["name"], v["value"]) for v in e["values"]], module="vantorel")
        for e in type_library.get("enumerations", [])
    }
    classes = {}
    for info in type_library.get("classes", []):
        classes[info["name"]] = type(
            info["name"],
            (AutomationObject,),
            {"__slots__": (), "__module__": "vantorel", "__doc__": _class_doc(info), "_vtl_info": info},
        )
    _component.classes = classes
    for info in type_library.get("classes", []):
        _fill_class(classes[info["name"]], info)
    return _component.enumerations, classes


__all__ = ["IndexedProperty", "build"]
