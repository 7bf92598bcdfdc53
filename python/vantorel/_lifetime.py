"""The objects' lifetime and threads: the loaded component, the one reference
each Python object holds, when it is given back, and on which thread an
object may be used.

Every object belongs to the thread that created it; a reference whose last
Python reference goes on another thread is given back on its own thread, at
that thread's next call (the component releases objects only there).
"""

import ctypes
import threading

from . import _errors, _native


class _Component:
    """The loaded library and what was made from its type library."""

    lib = None
    library_name = ""
    enumerations = {}
    classes = {}
    ui_thread = None  # the thread of the first object, where all others must live


_component = _Component()

# Handles whose last Python reference went away on a thread other than
# their own: the component may only release them on their own thread, at
# that thread's next call.
_pending_lock = threading.Lock()
_pending = {}


def _release_handle(handle, thread):
    if threading.get_ident() == thread:
        _component.lib.vtl_release(handle)
    else:
        with _pending_lock:
            _pending.setdefault(thread, []).append(handle)


def _pending_releases():
    """Whether some thread has references waiting to be given back."""
    return bool(_pending)


def _release_pending():
    if not _pending:
        return
    with _pending_lock:
        handles = _pending.pop(threading.get_ident(), [])
    for handle in handles:
        _component.lib.vtl_release(handle)


class AutomationObject:
    """One reference to an object of the component.

    The reference is given back when the object is released: at the end of
    a with block, by vantorel.release(obj), or when the last Python
    reference goes (del). It is given back once; using a released object
    raises ValueError. Objects can only be used on the thread that created
    them; any other thread gets an AutomationError (0x8001010E).
    """

    # _vtl_pointer: the handle as a ready ctypes pointer, for the calls that
    # skip ctypes' argument conversion (_classes).
    __slots__ = ("_vtl_handle", "_vtl_pointer", "_vtl_thread", "__weakref__")
    _vtl_info = {"name": "", "members": []}
    _vtl_names = {}  # member names in lower case -> the published spelling

    def __init__(self, *args, **kwargs):
        raise TypeError("%s objects come from vantorel.create() or from other objects" % type(self).__name__)

    @classmethod
    def _vtl_adopt(cls, handle):
        """A new Python object that owns the one reference handle holds."""
        obj = object.__new__(cls)
        object.__setattr__(obj, "_vtl_handle", handle)
        object.__setattr__(obj, "_vtl_pointer", ctypes.c_void_p(handle))
        object.__setattr__(obj, "_vtl_thread", threading.get_ident())
        return obj

    def __getattr__(self, name):
        # Only reached when the exact spelling is not a member: answer the
        # member's other spellings as the component does.
        published = type(self)._vtl_names.get(name.lower())
        if published is None or published == name:
            raise AttributeError("%s has no member %r" % (type(self).__name__, name))
        return getattr(self, published)

    def __setattr__(self, name, value):
        published = type(self)._vtl_names.get(name.lower())
        if published is None:
            raise AttributeError("%s has no member %r" % (type(self).__name__, name))
        object.__setattr__(self, published, value)

    def __enter__(self):
        return self

    def __exit__(self, *exc_info):
        release(self)

    def __del__(self):
        handle = getattr(self, "_vtl_handle", None)
        if handle and _component.lib is not None:
            object.__setattr__(self, "_vtl_handle", None)
            _release_handle(handle, self._vtl_thread)

    def __reduce__(self):
        # A copy would share the one reference and give it back twice.
        raise TypeError("%s objects of the component cannot be copied or pickled" % type(self).__name__)

    def __eq__(self, other):
        # Every object the component hands out comes with a handle of its
        # own, so two handles of one light must be asked about.
        if self is other:
            return True
        if not isinstance(other, AutomationObject):
            return NotImplemented
        same = getattr(_component.lib, "vtl_same_object", None)
        if same is None or self._vtl_handle is None or other._vtl_handle is None:
            return False
        return bool(same(self._vtl_handle, other._vtl_handle))

    def __hash__(self):
        # Equal objects may have different handles; only the class is the
        # same for both.
        return hash(type(self).__name__)

    def __repr__(self):
        state = "" if self._vtl_handle else " (released)"
        return "<vantorel.%s object at 0x%x%s>" % (type(self).__name__, id(self), state)


def release(obj):
    """Gives the object's reference back to the component now. Releasing a
    released object does nothing."""
    if obj._vtl_handle is None:
        return
    _check(obj, type(obj).__name__ + "!release")
    handle = obj._vtl_handle
    object.__setattr__(obj, "_vtl_handle", None)
    _component.lib.vtl_release(handle)


def _check(obj, source):
    """The handle of obj, for a call from this thread."""
    handle = obj._vtl_handle
    if handle is None:
        raise ValueError("vantorel: the %s object has been released" % type(obj).__name__)
    if threading.get_ident() != obj._vtl_thread:
        raise _errors.wrong_thread(source)
    _release_pending()
    return handle


def _new_reference(obj):
    handle = _check(obj, type(obj).__name__)
    _component.lib.vtl_addref(handle)
    return handle


def _wrap(handle):
    name = _component.lib.vtl_class_name(handle)
    name = name.decode("utf-8", "replace") if name else ""
    cls = _component.classes.get(name) or _unlisted_class(name)
    return cls._vtl_adopt(handle)


_unlisted = {}


def _unlisted_class(name):
    # An object of a class the type library does not describe: it has no
    # members, but it is released like every other.
    if name not in _unlisted:
        _unlisted[name] = type(name or "Object", (AutomationObject,), {"__slots__": (), "__module__": "vantorel"})
    return _unlisted[name]


def create(name):
    """A new object of a creatable class, named as "Lighting" or by its full
    ProgID, "Vantorelv52.Lighting" (letter case does not matter)."""
    prog_id = name if "." in name else _component.library_name + "." + name
    if "\0" in prog_id:
        # The C interface reads the name up to its first NUL: refused here
        # rather than cut to another class's name.
        raise _errors.AutomationError(_native.E_INVALIDARG, prog_id, "A ProgID cannot hold a NUL character")
    thread = threading.get_ident()
    if _component.ui_thread is not None and _component.ui_thread != thread:
        raise _errors.wrong_thread(prog_id)
    _release_pending()
    out = ctypes.c_void_p()
    code = _component.lib.vtl_create(prog_id.encode("utf-8"), ctypes.byref(out))
    if code != _native.OK:
        raise _errors.from_result(code, prog_id)
    _component.ui_thread = thread
    return _wrap(out.value)


def set_owner_window(window):
    """Makes window the owner of every dialog that a Show... opens from now
    on: the dialog stays above it, is minimised with it and opens centred on
    it the first time (a dialog with a remembered position opens there).
    window is a native window id (an X11 window id; 0 or None for none, the
    desktop) or any object with a winId() method, such as a Qt window."""
    if window is None:
        native = 0
    elif isinstance(window, int):
        native = window
    elif callable(getattr(window, "winId", None)):
        native = int(window.winId())
    else:
        raise TypeError("vantorel.set_owner_window takes a window id or an object with winId(), not %s"
                        % type(window).__name__)
    if not 0 <= native < (1 << 64):
        raise ValueError("vantorel.set_owner_window: %d is no window id" % native)
    thread = threading.get_ident()
    if _component.ui_thread is not None and _component.ui_thread != thread:
        raise _errors.wrong_thread("vtl_set_owner_window")
    code = _component.lib.vtl_set_owner_window(native)
    if code != _native.OK:
        raise _errors.from_result(code, "vtl_set_owner_window")


__all__ = ["AutomationObject", "create", "release", "set_owner_window"]
