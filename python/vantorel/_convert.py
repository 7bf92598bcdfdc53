"""Values between Python and the component's variants.

Python values go in by their own kind (int, float, bool, str, datetime,
objects) and the component converts them to the declared parameter type, as
it does for every host, with its own rounding and overflow errors. The type
library's declared types only decide what the kind alone cannot: a number
meant as a date, a whole number above 2**31 meant as a 32-bit pattern (the
system colors 0x80000000 + index), and the enumeration or class of a result.
"""

import ctypes
import datetime
import math

from . import _errors, _native

# Automation dates count days from this midnight; the fraction is the time
# of day, for dates before it too (-1.25 is 29 December 1899, 06:00).
_EPOCH = datetime.datetime(1899, 12, 30)

_INT32_MIN, _INT32_MAX = -(1 << 31), (1 << 31) - 1
_INT16_MIN, _INT16_MAX = -(1 << 15), (1 << 15) - 1


def to_automation_date(value):
    """A datetime (or date) as an automation date. A time zone, if any, is
    dropped: automation dates hold the wall-clock time."""
    if not isinstance(value, datetime.datetime):
        value = datetime.datetime.combine(value, datetime.time())
    delta = value.replace(tzinfo=None) - _EPOCH
    days = delta.days
    fraction = (delta.seconds + delta.microseconds / 1e6) / 86400.0
    return days + fraction if days >= 0 else days - fraction


def from_automation_date(value):
    """An automation date as a datetime, to the millisecond. A date that no
    datetime can hold (NaN, infinite, before the year 1 or after 9999)
    raises AutomationError 0x800A0006 (Overflow), as the component does."""
    try:
        days = math.trunc(value)
        milliseconds = round(abs(value - days) * 86400000.0)
        return _EPOCH + datetime.timedelta(days=days, milliseconds=milliseconds)
    except (ValueError, OverflowError):
        raise _errors.AutomationError(
            _native.E_OVERFLOW, "vantorel", "Overflow: %r is no date a datetime can hold" % value
        ) from None


def put(variant, value, type_name, handle_of):
    """Fills an empty variant with value; the variant then owns what it holds.

    handle_of(obj) gives a component object's handle with one new reference.
    """
    if isinstance(value, datetime.date) or (type_name == "date" and _is_number(value)):
        variant.type = _native.DATE
        variant.v.r8 = to_automation_date(value) if isinstance(value, datetime.date) else float(value)
    elif value is None:
        # Nothing: a null object where an object is expected, else empty.
        variant.type = _native.OBJECT if type_name not in _SIMPLE_TYPES else _native.EMPTY
        variant.v.obj = None
    elif isinstance(value, bool):
        variant.type = _native.BOOL
        variant.v.boolean = -1 if value else 0
    elif isinstance(value, int):
        value = int(value)  # an enumeration member too
        if type_name == "long" and (1 << 31) <= value < (1 << 32):
            value -= 1 << 32
        if type_name == "short" and _INT16_MIN <= value <= _INT16_MAX:
            variant.type = _native.I2
            variant.v.i2 = value
        elif _INT32_MIN <= value <= _INT32_MAX:
            variant.type = _native.I4
            variant.v.i4 = value
        else:
            # Too large for a long: the component raises its overflow error
            # where it needs a whole number.
            variant.type = _native.R8
            variant.v.r8 = float(value)
    elif isinstance(value, float):
        variant.type = _native.R8
        variant.v.r8 = value
    elif isinstance(value, str):
        variant.v.str = _native.malloc_string(value)
        variant.type = _native.STR
    elif hasattr(value, "_vtl_handle"):
        variant.v.obj = handle_of(value)
        variant.type = _native.OBJECT
    else:
        raise TypeError("vantorel: cannot pass a %s to the component" % type(value).__name__)


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


# The types of the type library that are not classes or enumerations.
_SIMPLE_TYPES = {"short", "long", "double", "boolean", "date", "string", "variant", "void"}


def take(variant, type_name, enumerations, wrap):
    """The Python value of a variant; an object's reference moves to the
    wrapper that wrap(handle) makes, the rest stays for the caller to clear."""
    kind = variant.type
    if kind in (_native.EMPTY, _native.NULL):
        return None
    if kind in (_native.I2, _native.I4):
        number = variant.v.i2 if kind == _native.I2 else variant.v.i4
        enumeration = enumerations.get(type_name)
        if enumeration is not None:
            try:
                return enumeration(number)
            except ValueError:
                pass
        return number
    if kind == _native.R8:
        return variant.v.r8
    if kind == _native.DATE:
        return from_automation_date(variant.v.r8)
    if kind == _native.BOOL:
        return variant.v.boolean != 0
    if kind == _native.STR:
        if not variant.v.str:
            return ""
        return ctypes.string_at(variant.v.str).decode("utf-8", "replace")
    if kind == _native.OBJECT:
        handle = variant.v.obj
        if not handle:
            return None
        variant.type = _native.EMPTY
        variant.v.obj = None
        return wrap(handle)
    raise TypeError("vantorel: the component returned a value of unknown kind %d" % kind)


def python_type(type_name, enumerations, classes):
    """The Python type shown for a type library type in signatures."""
    simple = {
        "short": int,
        "long": int,
        "double": float,
        "boolean": bool,
        "date": datetime.datetime,
        "string": str,
        "void": None,
    }
    if type_name in simple:
        return simple[type_name]
    if type_name in enumerations:
        return enumerations[type_name]
    if type_name in classes:
        return classes[type_name]
    return object
