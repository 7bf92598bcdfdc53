"""What a host meets at the boundary: the owner window, a process without a
display, bad input refused with the binding's own errors, the version."""

import datetime
import math
import threading

import pytest

import vantorel

OVERFLOW = -(1 << 32) + 0x800A0006
NO_DISPLAY = -(1 << 32) + 0x80040901
WRONG_THREAD = -(1 << 32) + 0x8001010E


class _Window:
    def __init__(self, native):
        self.native = native

    def winId(self):
        return self.native


@pytest.mark.parametrize("window", [0, None, _Window(0)])
def test_the_owner_window_is_an_id_or_has_one(window):
    vantorel.create("LayerSelection").DoUnload()  # the application exists
    vantorel.set_owner_window(window)


def test_the_owner_window_refuses_what_is_no_window():
    with pytest.raises(TypeError):
        vantorel.set_owner_window("main window")
    with pytest.raises(ValueError):
        vantorel.set_owner_window(-1)
    failures = []
    thread = threading.Thread(target=lambda: _catch(failures, lambda: vantorel.set_owner_window(0)))
    vantorel.create("LayerSelection").DoUnload()
    thread.start()
    thread.join()
    assert [e.number for e in failures] == [WRONG_THREAD]


def _catch(failures, call):
    try:
        call()
    except vantorel.AutomationError as e:
        failures.append(e)


def test_a_prog_id_holding_a_nul_is_refused_not_cut():
    with pytest.raises(vantorel.AutomationError) as refused:
        vantorel.create("Vantorelv52.Lighting\0x")
    assert "NUL" in refused.value.description


@pytest.mark.parametrize("date", [math.nan, math.inf, -math.inf, 1e308, -1e308])
def test_a_date_no_datetime_can_hold_is_the_components_overflow(date):
    with vantorel.create("Lighting") as lighting:
        sun = lighting.AddLight("Sun", 2, 2, 0, 80, 180, 1e8, 60, 0, datetime.datetime(2026, 6, 21, 12))
        # Refused where it is written: a light never holds a date that names no day.
        with pytest.raises(vantorel.AutomationError) as refused:
            sun.sun_time_date = date
        assert refused.value.number == OVERFLOW
        assert sun.sun_time_date == datetime.datetime(2026, 6, 21, 12)
        with pytest.raises(vantorel.AutomationError):
            vantorel.from_automation_date(date)


def test_without_a_display_show_fails_at_once(run_python):
    program = """
import vantorel
picker = vantorel.create("LayerSelection")
try:
    picker.Show("")
except vantorel.AutomationError as e:
    print(hex(e.number & 0xFFFFFFFF), e.description)
"""
    no_display = {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""}
    process = run_python(["-c", program], env=no_display)
    assert process.returncode == 0, process.stderr
    assert process.stdout.startswith("0x80040901 The dialog cannot be shown"), process.stdout


def test_error_numbers_by_name_and_members_documented_in_help():
    assert vantorel.ErrorNumber.InvalidLightIndex == -(1 << 32) + 0x80040801
    assert vantorel.ErrorNumber.InvalidMaterialIndex == -(1 << 32) + 0x800400C8
    assert vantorel.ErrorNumber.InvalidPropertyValue == -(1 << 32) + 0x800A0000 + 380
    with vantorel.create("Lighting") as lighting:
        with pytest.raises(vantorel.AutomationError) as refused:
            lighting.getLight(1)
        assert refused.value.number == vantorel.ErrorNumber.InvalidLightIndex
    assert "InvalidLightIndex" in vantorel.Lighting.getLight.__doc__
    assert "north positive" in vantorel.clsCity.latitude.__doc__


def test_the_version_is_the_components():
    assert vantorel.__version__ == vantorel.type_library["version"]
    assert vantorel.__version__.count(".") == 2
