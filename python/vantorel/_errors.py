"""The exception that carries the component's errors into Python."""

from . import _native


class AutomationError(Exception):
    """A failed call into the component.

    number is the 32-bit error number as the component and its type library
    hold it (signed, so that it compares equal to LightingErrors members);
    source names the class and member, as "Lighting!getLight"; description
    says what went wrong.
    """

    def __init__(self, number, source, description):
        super().__init__(number, source, description)
        self.number = number
        self.source = source
        self.description = description

    def __str__(self):
        return "0x%08X %s: %s" % (self.number & 0xFFFFFFFF, self.source, self.description)


# What the result codes of the C interface mean, for failures that come
# without the component's own description.
_RESULT_TEXTS = {
    _native.E_CLASSNOTREG: "Class not registered",
    _native.E_NOAGGREGATION: "The class cannot be created; other objects hand it out",
    _native.E_UNKNOWNNAME: "Unknown name",
    _native.E_MEMBERNOTFOUND: "Member not found",
    _native.E_BADPARAMCOUNT: "Invalid number of parameters",
    _native.E_TYPEMISMATCH: "Type mismatch",
    _native.E_INVALIDARG: "Invalid argument",
    _native.E_OUTOFMEMORY: "Out of memory",
    _native.E_FAIL: "Unspecified error",
    _native.E_WRONGTHREAD: "The component's objects can only be used on the thread that runs the host's user "
    "interface.",
}


def from_result(code, source, error=None):
    """The exception for a result code of the C interface."""
    if code == _native.E_EXCEPTION and error is not None:
        return AutomationError(
            error.number,
            error.source.decode("utf-8", "replace") or source,
            error.description.decode("utf-8", "replace"),
        )
    return AutomationError(code, source, _RESULT_TEXTS.get(code, "Error 0x%08X" % (code & 0xFFFFFFFF)))


def wrong_thread(source):
    return AutomationError(
        _native.E_WRONGTHREAD,
        source,
        "The component's objects can only be used on the thread that created them, "
        "the thread that runs the host's user interface.",
    )
