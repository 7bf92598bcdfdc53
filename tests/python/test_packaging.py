"""The package as a normal Python library: pip installs it into an
environment of its own, its metadata carry the component's version, and
its type stubs let mypy --strict check the examples."""

import importlib.util
import os
import shutil
import subprocess
import sys

import pytest

import vantorel

_EXAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "host-python")


def _package_folder():
    """A folder holding the package with its stubs: the one Python imports
    when it has them (an installation), else the build's pip package."""
    here = os.path.dirname(os.path.dirname(os.path.abspath(vantorel.__file__)))
    if os.path.isfile(os.path.join(here, "vantorel", "__init__.pyi")):
        return here
    return os.environ.get("VANTOREL_PYTHON_PACKAGE")


def test_the_stubs_describe_every_class_and_member():
    folder = _package_folder()
    if not folder:
        pytest.skip("no package with stubs (VANTOREL_PYTHON_PACKAGE)")
    with open(os.path.join(folder, "vantorel", "__init__.pyi"), encoding="utf-8") as stubs:
        text = stubs.read()
    assert os.path.isfile(os.path.join(folder, "vantorel", "py.typed"))
    for cls in vantorel.type_library["classes"]:
        assert "\nclass %s(AutomationObject):" % cls["name"] in text
        for member in cls["members"]:
            if not member.get("hidden"):
                assert "def %s(" % member["name"] in text, cls["name"] + "." + member["name"]
    for enumeration in vantorel.type_library["enumerations"]:
        assert "\nclass %s(enum.IntEnum):" % enumeration["name"] in text


def test_mypy_strict_passes_on_the_examples():
    folder = _package_folder()
    if not folder or not shutil.which("mypy"):
        pytest.skip("mypy (Debian: mypy) or the package with stubs is missing")
    environment = dict(os.environ, MYPYPATH=folder)
    examples = sorted(os.path.join(_EXAMPLES, name) for name in os.listdir(_EXAMPLES) if name.endswith(".py"))
    checked = subprocess.run(["mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull] + examples,
                             env=environment, capture_output=True, text=True, timeout=280)
    assert checked.returncode == 0, checked.stdout + checked.stderr


def test_pip_installs_the_package_into_a_virtual_environment(tmp_path):
    package = os.environ.get("VANTOREL_PYTHON_PACKAGE")
    if not package or importlib.util.find_spec("venv") is None or importlib.util.find_spec("pip") is None:
        pytest.skip("the build's pip package, venv or pip (Debian: python3-venv, python3-pip) is missing")
    environment = tmp_path / "venv"
    # The system's setuptools builds the package; nothing is downloaded.
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(environment)], check=True,
                   timeout=120)
    python = str(environment / "bin" / "python")
    installed = subprocess.run(
        [python, "-m", "pip", "install", "--no-index", "--no-build-isolation", "--no-deps", "--quiet", package],
        capture_output=True, text=True, timeout=280, cwd=str(tmp_path))
    assert installed.returncode == 0, installed.stdout + installed.stderr
    probe = ("import importlib.metadata, vantorel; "
             "print(vantorel.__version__, importlib.metadata.version('vantorel'), vantorel.__file__)")
    run = subprocess.run([python, "-c", probe], capture_output=True, text=True, timeout=120, cwd=str(tmp_path),
                         env=dict(os.environ, VANTOREL_COMPONENT_DIR=os.path.abspath(vantorel.component_dir),
                                                                  PYTHONPATH=""))
    assert run.returncode == 0, run.stderr
    version, metadata, where = run.stdout.split()
    assert version == metadata == vantorel.__version__
    assert where.startswith(str(environment))
