"""Runs the binding's tests against whichever vantorel package Python finds:
the installed one (scripts/check-install) or the source tree's with
VANTOREL_COMPONENT_DIR naming the build's component folder (ctest).

Qt's settings, runtime files and trash go to a temporary home, and the
component runs offscreen, before anything loads it."""

import atexit
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile

import pytest

_home = tempfile.mkdtemp(prefix="vantorel-pytest-")
atexit.register(shutil.rmtree, _home, True)
os.chmod(_home, 0o700)
for _variable in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
    os.environ[_variable] = _home
os.environ["QT_QPA_PLATFORM"] = "offscreen"


@pytest.fixture
def run_python():
    """Runs a Python program in a fresh process that imports the same
    vantorel package; returns the finished process."""
    import vantorel

    package_parent = os.path.dirname(os.path.dirname(os.path.abspath(vantorel.__file__)))

    def run(args, env=None, **kwargs):
        environment = dict(os.environ)
        environment["PYTHONPATH"] = os.pathsep.join(filter(None, [package_parent, environment.get("PYTHONPATH")]))
        environment.update(env or {})
        return subprocess.run(
            [sys.executable] + list(args), env=environment, capture_output=True, text=True, timeout=120, **kwargs
        )

    return run


@pytest.fixture
def close_windows_after():
    """Arms a timer of the component's Qt application that closes every
    window after the given milliseconds, as a user closing a dialog by its
    title bar would. The timer runs in the event loop of the dialog that is
    running by then; an object must exist, so that the application does."""
    core = ctypes.CDLL("libQt6Core.so.6")
    application = ctypes.c_void_p.in_dll(core, "_ZN16QCoreApplication4selfE")
    # QTimer::singleShot(int msec, const QObject *receiver, const char *member)
    single_shot = core["_ZN6QTimer10singleShotEiPK7QObjectPKc"]
    single_shot.restype = None
    single_shot.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_char_p]

    def arm(milliseconds):
        assert application.value, "no Qt application yet"
        single_shot(milliseconds, application, b"1closeAllWindows()")  # "1": a slot, as SLOT() writes it

    return arm
