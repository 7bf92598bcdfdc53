"""The component library and its C interface, declared for ctypes.

The variable VANTOREL_COMPONENT_DIR names a folder that holds the whole
component (a build tree, or a copy into one folder): its library and its
data. Otherwise the package uses what it was installed with: the library
and the data folder relative to where it was installed, or the library by
its soname, which the dynamic linker finds in a system installation.
"""

import ctypes
import os

LIBRARY_FILE = "libvantorel.so"


def _signed(number):
    """A 32-bit code as the C interface's int32_t holds it."""
    return number - (1 << 32) if number & 0x80000000 else number


# Result codes of the C interface.
OK = 0
E_CLASSNOTREG = _signed(0x80040154)
E_NOAGGREGATION = _signed(0x80040111)
E_UNKNOWNNAME = _signed(0x80020006)
E_MEMBERNOTFOUND = _signed(0x80020003)
E_BADPARAMCOUNT = _signed(0x8002000E)
E_TYPEMISMATCH = _signed(0x80020005)
E_EXCEPTION = _signed(0x80020009)
E_INVALIDARG = _signed(0x80070057)
E_OUTOFMEMORY = _signed(0x8007000E)
E_FAIL = _signed(0x80004005)
E_WRONGTHREAD = _signed(0x8001010E)  # the component's "used on another thread"
E_OVERFLOW = _signed(0x800A0006)  # run-time error 6

DISPID_VALUE = 0
DISPID_NEWENUM = -4

METHOD, PROPERTYGET, PROPERTYPUT = 1, 2, 4

# vtl_type
EMPTY, NULL, I2, I4, R8, DATE, STR, OBJECT, BOOL = 0, 1, 2, 3, 5, 7, 8, 9, 11


class _Value(ctypes.Union):
    # Strings and objects stay raw pointers: what a variant owns is freed by
    # the component's vtl_variant_clear, never by Python.
    _fields_ = [
        ("i2", ctypes.c_int16),
        ("i4", ctypes.c_int32),
        ("r8", ctypes.c_double),
        ("boolean", ctypes.c_int16),
        ("str", ctypes.c_void_p),
        ("obj", ctypes.c_void_p),
    ]


class Variant(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int32), ("v", _Value)]


class Error(ctypes.Structure):
    _fields_ = [
        ("number", ctypes.c_int32),
        ("source", ctypes.c_char * 256),
        ("description", ctypes.c_char * 512),
    ]


def _installed(name):
    """A path that _location holds, relative to this package; a bare file
    name (a soname) stays as it is."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, name)) if os.sep in name else name


def locate():
    """The component library to load and the component's data folder: the
    folder VANTOREL_COMPONENT_DIR names, which holds the whole component;
    else what this package was installed with; else the installation
    pkg-config knows of, or the first of the usual library folders that
    holds the component (a package installed with pip into an environment
    of its own)."""
    folder = os.environ.get("VANTOREL_COMPONENT_DIR")
    if folder:
        # Absolute, so that a script that changes its folder still finds it.
        folder = os.path.abspath(folder)
        return os.path.join(folder, LIBRARY_FILE), folder
    try:
        from . import _location
    except ImportError:
        pass
    else:
        return _installed(_location.LIBRARY), _installed(_location.DATA_DIR)
    for library_dir, data_dir in _installations():
        library = _versioned_library(library_dir)
        if library:
            return library, data_dir
    raise ImportError(
        "vantorel: the component is not installed where this package looks (pkg-config's libdir, "
        "/usr/lib, /usr/local/lib). Set VANTOREL_COMPONENT_DIR to a folder holding the whole component, "
        + LIBRARY_FILE + " and its data"
    )


def _installations():
    """Library and data folders of installations: the one pkg-config knows
    of, then the usual prefixes."""
    import shutil
    import subprocess
    import sys
    import sysconfig

    def variable(name):
        try:
            found = subprocess.run(["pkg-config", "--variable=" + name, "vantorel"], capture_output=True,
                                   text=True, timeout=10)
        except (OSError, subprocess.SubprocessError):
            return None
        return found.stdout.strip() or None

    if shutil.which("pkg-config"):
        library_dir, data_dir = variable("libdir"), variable("componentdir")
        if library_dir and data_dir:
            yield library_dir, data_dir
    multiarch = sysconfig.get_config_var("MULTIARCH") or ""
    for prefix in dict.fromkeys([sys.prefix, "/usr/local", "/usr"]):
        for lib in filter(None, ["lib/" + multiarch if multiarch else None, "lib", "lib64"]):
            yield os.path.join(prefix, lib), os.path.join(prefix, "share", "vantorel")


def _versioned_library(folder):
    """The component library in folder by its soname (libvantorel.so.N), or
    None."""
    import glob

    names = sorted(glob.glob(os.path.join(glob.escape(folder), LIBRARY_FILE + ".[0-9]*")), key=len)
    return names[0] if names else None


def load(path):
    try:
        lib = ctypes.CDLL(path)
    except OSError as e:
        raise ImportError("vantorel: cannot load the component %s: %s" % (path, e)) from e

    obj_p = ctypes.c_void_p
    var_p = ctypes.POINTER(Variant)
    prototypes = {
        "vtl_create": (ctypes.c_int32, [ctypes.c_char_p, ctypes.POINTER(obj_p)]),
        "vtl_get_dispid": (ctypes.c_int32, [obj_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int32)]),
        "vtl_invoke": (
            ctypes.c_int32,
            [obj_p, ctypes.c_int32, ctypes.c_int32, var_p, ctypes.c_int32, var_p, ctypes.POINTER(Error)],
        ),
        "vtl_enum_next": (ctypes.c_int32, [obj_p, var_p]),
        "vtl_addref": (None, [obj_p]),
        "vtl_release": (None, [obj_p]),
        "vtl_variant_init": (None, [var_p]),
        "vtl_variant_clear": (None, [var_p]),
        "vtl_class_name": (ctypes.c_char_p, [obj_p]),
        "vtl_type_library": (ctypes.c_char_p, []),
        "vtl_set_owner_window": (ctypes.c_int32, [ctypes.c_size_t]),
    }
    for name, (restype, argtypes) in prototypes.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes
    # vtl_invoke once more, without argument types: ctypes' conversion of the
    # seven arguments costs twice the call. The callers pass exactly the C
    # types (the handle as c_void_p, byref() pointers, ints that fit int32_t).
    lib.vtl_invoke_unchecked = lib["vtl_invoke"]
    lib.vtl_invoke_unchecked.restype = ctypes.c_int32
    # Newer components tell whether two handles are one object.
    same = getattr(lib, "vtl_same_object", None)
    if same is not None:
        same.restype = ctypes.c_int32
        same.argtypes = [obj_p, obj_p]
    return lib


# Strings handed to the component are owned by their variant, which the
# component frees with the C library's free(): they must come from malloc.
_libc = ctypes.CDLL(None)
_libc.strdup.restype = ctypes.c_void_p
_libc.strdup.argtypes = [ctypes.c_char_p]


def malloc_string(text):
    data = text.encode("utf-8")
    if b"\0" in data:
        raise ValueError("vantorel: a string passed to the component cannot hold a NUL character")
    pointer = _libc.strdup(data)
    if not pointer:
        raise MemoryError()
    return pointer
