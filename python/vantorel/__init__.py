"""The Vantorel render component, for Python hosts and scripts.

    import datetime
    import vantorel

    noon = datetime.datetime(2026, 6, 21, 12, 0)
    with vantorel.create("Lighting") as lighting:
        azimuth, elevation = lighting.calculateSunPosition(52.5, 13.37, 1, noon)
        sun = lighting.AddLight("Sun", vantorel.LightType.PointLight,
                                vantorel.LightCoordinateSystem.WorldCoord,
                                0xEBFFFF, 80, azimuth, 1e8, elevation, 0, noon)
        sun.intensity = 75

The classes and enumerations come from the component's type library, so
every public class, member and enumeration of the installed component is
here (dir() lists them, help() shows their types):

- create(name) makes an object of a creatable class, named "Lighting" or by
  its ProgID "Vantorelv52.Lighting".
- Properties are attributes; indexed properties take an index
  (mp.Center[0] = 1.5); methods are methods. Member names answer in any
  letter case, as the component's do.
- Values: int, float, bool, str, datetime.datetime for the component's
  dates, component objects, None for nothing. By-reference parameters may be
  left out; the method then returns its outputs as a tuple (the result, if
  any, first). Results of an enumeration type are members of that
  enumeration (an enum.IntEnum).
- Collections have len() and iterate over their items; obj[i] calls the
  default member with the index as given (city lists count from 1).
- A failed call raises AutomationError with the component's number, source
  and description; ErrorNumber names every number (ErrorNumber.NoDisplay).
- release(obj), a with block or dropping the last reference gives the
  object back to the component, once.
- Threads: every object belongs to the thread that runs the host's user
  interface, the thread that created the first object. A call from any other
  thread raises AutomationError 0x8001010E; nothing else happens.
- Dialogs: a Show... method runs the component's modal dialog and blocks
  until the user closes it, then returns what the user chose. Other Python
  threads keep running meanwhile (they cannot use the component's objects);
  Ctrl+C takes effect once the dialog has closed.
  set_owner_window(w) (a window id, or any object with winId()) keeps every
  dialog above the host's window. In a process without a display, Show
  raises AutomationError 0x80040901 at once instead of waiting for a user
  who cannot exist; a process that sets QT_QPA_PLATFORM=offscreen itself
  runs the dialogs offscreen as asked.

component_dir is the component's data folder (Cities.txt, the shipped
material library, the help files): the folder named by the environment
variable VANTOREL_COMPONENT_DIR, which then also holds the component's
library, or else the one the package was installed with (the folder the
CMake package and pkg-config name).
"""

import enum as _enum
import json as _json

from . import _classes, _native
from ._errors import AutomationError
from ._classes import IndexedProperty
from ._lifetime import AutomationObject, create, release, set_owner_window
from ._convert import from_automation_date, to_automation_date

# Shown as vantorel.AutomationError in tracebacks and help.
for _public in (AutomationError, AutomationObject, IndexedProperty):
    _public.__module__ = __name__
del _public

_library_file, component_dir = _native.locate()
_library = _native.load(_library_file)

type_library = _json.loads(_library.vtl_type_library().decode("utf-8"))
"""The component's type library: its classes, members and enumerations."""

enumerations, classes = _classes.build(_library, type_library)

ErrorNumber = _enum.IntEnum(
    "ErrorNumber", [(e["name"], e["number"]) for e in type_library.get("errors", [])], module=__name__
)
ErrorNumber.__doc__ = """Every error number a member can raise, by name, as AutomationError.number
holds it: e.number == vantorel.ErrorNumber.InvalidLightIndex."""

__version__ = type_library.get("version", "0")
"""The version of the loaded component, which is the package's: both come
from the one version of the build."""

# The enumerations and classes by name, as vantorel.LightType, unless a name
# of this module's own would be hidden.
for _name, _value in list(enumerations.items()) + list(classes.items()):
    globals().setdefault(_name, _value)
del _name, _value

__all__ = [
    "AutomationError",
    "AutomationObject",
    "ErrorNumber",
    "IndexedProperty",
    "classes",
    "component_dir",
    "create",
    "enumerations",
    "from_automation_date",
    "release",
    "set_owner_window",
    "to_automation_date",
    "type_library",
] + sorted(set(enumerations) | set(classes))
