"""Runs the binding's tests against whichever vantorel package Python finds:
the installed one (scripts/check-install) or the source tree's with
VANTOREL_COMPONENT_DIR naming the build's component folder (ctest).

Qt's settings, runtime files and trash go to a temporary home, and the
component runs offscreen, before anything loads it."""

import atexit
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
