import datetime
import enum
import inspect
import json
import os
import pydoc
import threading
import time

import pytest

import vantorel

NOON = datetime.datetime(2026, 6, 21, 12, 0)
WRONG_THREAD = 0x8001010E


@pytest.fixture
def lighting():
    with vantorel.create("Lighting") as lighting:
        yield lighting


@pytest.fixture
def sun(lighting):
    return lighting.AddLight(
        "Sun", vantorel.LightType.PointLight, vantorel.LightCoordinateSystem.WorldCoord,
        0xEBFFFF, 80, 180, 1e8, 60, 0, NOON,
    )


@pytest.fixture
def assignment():
    with vantorel.create("MaterialsProperties") as assignment:
        yield assignment
        assignment.DoUnload()


@pytest.fixture
def cities():
    with vantorel.create("clsCityList") as cities:
        cities.load(os.path.join(vantorel.component_dir, "Cities.txt"))
        yield cities


def test_create_takes_the_class_name_or_the_prog_id():
    for name in ("Lighting", "Vantorelv52.Lighting", "vantorelv52.lighting"):
        with vantorel.create(name) as obj:
            assert type(obj) is vantorel.Lighting


def test_objects_come_only_from_the_component():
    with pytest.raises(TypeError):
        vantorel.Lighting()


def test_classes_come_from_the_type_library():
    names = {c["name"] for c in vantorel.type_library["classes"]}
    assert set(vantorel.classes) == names
    for info in vantorel.type_library["classes"]:
        cls = vantorel.classes[info["name"]]
        for member in info["members"]:
            if not member.get("hidden"):
                assert hasattr(cls, member["name"]), (info["name"], member["name"])


def test_every_creatable_class_is_created_and_read():
    # Classes the component adds need nothing of the binding: each property
    # without an index reads as a value of its declared type.
    expected = {"long": int, "short": int, "double": float, "boolean": bool, "string": str,
                "date": datetime.datetime}
    for info in vantorel.type_library["classes"]:
        if not info["creatable"]:
            continue
        with vantorel.create(info["name"]) as obj:
            for member in info["members"]:
                if member["kind"] == "propget" and not member["params"]:
                    value = getattr(obj, member["name"])
                    # An enumeration's value outside its members (0 before a
                    # dialog ever ran) stays a plain int.
                    kind = expected.get(member["result"]) or vantorel.classes.get(member["result"], int)
                    assert isinstance(value, kind), (info["name"], member["name"], value)
            if hasattr(obj, "DoUnload"):
                obj.DoUnload()


def test_properties_are_attributes_in_any_letter_case(sun):
    assert sun.intensity == 80
    sun.intensity = 75
    assert sun.INTENSITY == 75
    sun.Intensity = 60.5
    assert sun.intensity == 60.5
    with pytest.raises(AttributeError):
        sun.intensty = 1
    with pytest.raises(AttributeError):
        sun.intensty


def test_methods_answer_in_any_letter_case(lighting, sun):
    assert lighting.getNLights() == lighting.GETNLIGHTS() == 1
    assert lighting.getlightname(1) == "Sun"


def test_a_read_only_property_refuses_writes(assignment):
    assert os.path.basename(assignment.LibraryPath) == "Textures"
    with pytest.raises(AttributeError):
        assignment.LibraryPath = "/tmp"


def test_indexed_properties(assignment):
    assignment.normalType = vantorel.MaterialsPropertiesNormalType.MatUser
    assignment.Center[0] = 1.5
    assignment.center[2] = -2.25
    assignment.normal[2] = 0.125
    assert [assignment.Center[i] for i in range(3)] == [1.5, 0, -2.25]
    assert assignment.Center(2) == -2.25
    assert assignment.normal[2] == 0.12  # two decimals, halves to even
    with pytest.raises(AttributeError):
        assignment.Center = 3
    with pytest.raises(vantorel.AutomationError):
        assignment.Center[3] = 1


@pytest.mark.parametrize(
    "member, value, expected",
    [
        ("name", "Sonne über Köln", "Sonne über Köln"),
        ("name", "", ""),
        ("intensity", 42, 42.0),
        ("intensity", 0.1, 0.1),
        ("light_color", 0x123456, 0x123456),
        # A system color: the high bit set, held by the component as a signed 32-bit value.
        ("light_color", 0x80000012, 0x80000012 - (1 << 32)),
        ("light_color", 2.5, 2),  # rounded by the component, halves to even
        ("light_type", vantorel.LightType.Ambient, vantorel.LightType.Ambient),
        ("sun_time_date", datetime.datetime(2026, 12, 21, 15, 45, 30), datetime.datetime(2026, 12, 21, 15, 45, 30)),
        ("sun_time_date", datetime.datetime(1899, 12, 29, 6, 0), datetime.datetime(1899, 12, 29, 6, 0)),
        ("sun_time_date", datetime.date(2000, 1, 1), datetime.datetime(2000, 1, 1)),
        ("sun_time_date", 46194.75, datetime.datetime(2026, 6, 21, 18, 0)),
    ],
)
def test_values_cross_both_ways(sun, member, value, expected):
    setattr(sun, member, value)
    result = getattr(sun, member)
    assert result == expected
    assert type(result) is type(expected)


def test_booleans_and_enumerations_cross_both_ways(assignment):
    assert assignment.tile is True and assignment.fit is False
    assignment.fit = True
    assert assignment.fit is True
    assert assignment.projectionType is vantorel.MaterialsPropertiesProjectionType.MatPlanar
    assignment.projectionType = vantorel.MaterialsPropertiesProjectionType.MatSpherical
    assert assignment.projectionType is vantorel.MaterialsPropertiesProjectionType.MatSpherical
    assignment.projectionType = 2
    assert assignment.projectionType is vantorel.MaterialsPropertiesProjectionType.MatCylindrical


def test_automation_dates():
    cases = [
        (0.0, datetime.datetime(1899, 12, 30)),
        (46194.5, datetime.datetime(2026, 6, 21, 12, 0)),
        (-1.25, datetime.datetime(1899, 12, 29, 6, 0)),
        (2.875, datetime.datetime(1900, 1, 1, 21, 0)),
    ]
    for number, moment in cases:
        assert vantorel.to_automation_date(moment) == number
        assert vantorel.from_automation_date(number) == moment


def test_objects_cross_both_ways(assignment):
    materials = assignment.MaterialList
    materials.clear()
    record = materials.create()
    record.texturepreset = "Woods\\Oak.tex"
    record.handle = "2A"
    found = materials.findByHandle("2A")
    assert type(found) is vantorel.clsMaterial and found.texturepreset == "Woods\\Oak.tex"
    assert materials.find("no such material") is None
    materials.add(found)  # an object as an argument
    assert [m.handle for m in materials] == ["2A", "2A"]
    materials.clear()


def test_two_handles_of_one_object_are_equal(lighting, sun):
    other = lighting.AddLight("Lamp", 2, 2, 0, 10, 0, 5, 0, 0, 0)
    assert lighting.getLight(1) == sun and lighting.getLight(2) == other
    assert sun != other and sun != "Sun"
    assert len({sun, lighting.getLight(1), other}) == 2


def test_by_reference_outputs_come_back_as_a_tuple(lighting):
    result = lighting.calculateSunPosition(52.5, 13.3667, 1, NOON)
    assert isinstance(result, tuple) and len(result) == 2
    azimuth, elevation = result
    assert 170 < azimuth < 190 and 55 < elevation < 65
    # Values passed for the outputs are ignored, and arguments may be named.
    assert lighting.calculateSunPosition(52.5, 13.3667, 1, NOON, 1.0, 2.0) == result
    assert lighting.calculateSunPosition(daytime=NOON, timezone=1, latitude=52.5, longitude=13.3667) == result
    with pytest.raises(TypeError):
        lighting.calculateSunPosition(52.5, 13.3667, 1)


def test_collections_iterate_and_have_a_length(cities, assignment):
    assert len(cities) == cities.Count() > 0
    names = [city.name for city in cities]
    assert names == [cities[i].name for i in range(1, len(cities) + 1)]
    assert cities[0] is None and cities[len(cities) + 1] is None
    assert "Berlin, Germany" in names

    library = assignment.getLibraryMaterials()
    files = list(library)
    assert len(files) == len(library) > 0
    assert files == sorted(files, key=str.lower)
    assert "Woods\\Oak.tex" in library


def test_a_loop_left_early_gives_the_enumerator_back(run_python):
    program = """
import os, vantorel
with vantorel.create("clsCityList") as cities:
    cities.load(os.path.join(vantorel.component_dir, "Cities.txt"))
    for city in cities:
        break
    del city
print(vantorel._library.DllCanUnloadNow())
"""
    process = run_python(["-c", program])
    assert process.returncode == 0, process.stderr
    assert process.stdout.split() == ["0"]


def test_enumerations_are_int_enums_of_the_type_library():
    for info in vantorel.type_library["enumerations"]:
        enumeration = getattr(vantorel, info["name"])
        assert issubclass(enumeration, enum.IntEnum)
        assert {m.name: m.value for m in enumeration} == {v["name"]: v["value"] for v in info["values"]}
    assert vantorel.LightType.PointLight == 2
    assert vantorel.MaterialsPropertiesDialogResults.MatClear == 3


def test_a_failed_call_raises_the_components_error(lighting, sun):
    with pytest.raises(vantorel.AutomationError) as raised:
        lighting.getLight(99)
    error = raised.value
    assert error.number & 0xFFFFFFFF == 0x80040801
    assert error.number == vantorel.LightingErrors.InvalidLightIndex
    assert error.source == "Lighting!getLight"
    assert error.description == "Invalid Light Index"
    assert str(error) == "0x80040801 Lighting!getLight: Invalid Light Index"


def test_classes_that_cannot_be_created(lighting):
    for name, number in [("Light", 0x80040111), ("NoSuchClass", 0x80040154)]:
        with pytest.raises(vantorel.AutomationError) as raised:
            vantorel.create(name)
        assert raised.value.number & 0xFFFFFFFF == number


def test_a_value_of_the_wrong_kind_is_a_type_mismatch(sun):
    with pytest.raises(vantorel.AutomationError) as raised:
        sun.intensity = "bright"
    assert raised.value.number & 0xFFFFFFFF == 0x80020005
    assert raised.value.source == "Light!intensity"
    with pytest.raises(TypeError):
        sun.intensity = [1]


def test_a_released_object_is_released_once(run_python):
    # Every way of giving an object back, then a count of what is still held:
    # a second release would free an object twice.
    program = """
import vantorel
with vantorel.create("Lighting") as lighting:
    light = lighting.AddLight("A", 1, 1, 0, 10, 0, 0, 0, 0, 0)
    vantorel.release(light)
    vantorel.release(light)
    other = lighting.getLight(1)
    del other
city = vantorel.create("clsCity")
del city
try:
    lighting.getNLights()
except ValueError as e:
    print("released:", e)
vantorel.release(lighting)
print(vantorel._library.DllCanUnloadNow())
"""
    process = run_python(["-c", program])
    assert process.returncode == 0, process.stderr
    lines = process.stdout.splitlines()
    assert lines[0].startswith("released:")
    assert lines[1] == "0"


def test_another_thread_gets_the_components_error(lighting, sun):
    outcomes = []

    def use_from_elsewhere():
        for call in (lighting.getNLights, lambda: sun.intensity, lambda: vantorel.create("clsCity")):
            try:
                call()
                outcomes.append(None)
            except vantorel.AutomationError as e:
                outcomes.append(e.number & 0xFFFFFFFF)

    worker = threading.Thread(target=use_from_elsewhere)
    worker.start()
    worker.join()
    assert outcomes == [WRONG_THREAD] * 3
    assert lighting.getNLights() == 1  # and the objects still work on their own thread


def test_an_object_dropped_on_another_thread_is_released_on_its_own(run_python):
    program = """
import threading, vantorel
lighting = vantorel.create("Lighting")
holder = [lighting.AddLight("A", 1, 1, 0, 10, 0, 0, 0, 0, 0)]
worker = threading.Thread(target=holder.clear)
worker.start(); worker.join()
lighting.getNLights()
vantorel.release(lighting)
print(vantorel._library.DllCanUnloadNow())
"""
    process = run_python(["-c", program])
    assert process.returncode == 0, process.stderr
    assert process.stdout.split() == ["0"]


def test_show_runs_the_dialog_and_blocks_until_it_is_closed(close_windows_after):
    ticks = []
    stop = threading.Event()

    def tick():
        while not stop.wait(0.01):
            ticks.append(time.monotonic())

    with vantorel.create("LayerSelection") as picker:
        picker.addLayer("Walls", "Red Brick")
        ticker = threading.Thread(target=tick)
        ticker.start()
        close_windows_after(300)
        started = time.monotonic()
        try:
            chosen = picker.Show("")
        finally:
            stop.set()
            ticker.join()
        assert time.monotonic() - started >= 0.25
        assert chosen is False  # closed without choosing a layer
        # Python threads keep running while the dialog runs.
        assert sum(started < t < started + 0.25 for t in ticks) >= 5
        picker.DoUnload()


def test_dir_and_help_show_members_with_their_types(sun):
    assert {"intensity", "Azimuth", "sun_time_date"} <= set(dir(sun))
    signature = inspect.signature(vantorel.Lighting.getLight)
    assert signature.parameters["idx"].annotation is int
    assert signature.return_annotation is vantorel.Light
    text = pydoc.render_doc(vantorel.Light, renderer=pydoc.plaintext)
    assert "intensity: double" in text and "sun_time_date: date" in text
    text = pydoc.render_doc(vantorel.MaterialsProperties, renderer=pydoc.plaintext)
    assert "Center[idx: long]: double" in text
    assert "calculateSunPosition(latitude: double" in pydoc.render_doc(vantorel.Lighting, renderer=pydoc.plaintext)


def test_the_component_folder_can_be_named(run_python, tmp_path):
    # Only a folder that holds the whole component can be named; an
    # installation keeps its library apart from its data.
    if os.path.isfile(os.path.join(vantorel.component_dir, "libvantorel.so")):
        named = run_python(
            ["-c", "import vantorel; print(vantorel.component_dir)"],
            env={"VANTOREL_COMPONENT_DIR": vantorel.component_dir},
        )
        assert named.stdout.strip() == vantorel.component_dir
    empty = run_python(["-c", "import vantorel"], env={"VANTOREL_COMPONENT_DIR": str(tmp_path)})
    assert empty.returncode != 0
    assert "ImportError" in empty.stderr and str(tmp_path) in empty.stderr


def test_the_type_library_is_the_components(assignment):
    with open(os.path.join(vantorel.component_dir, "Vantorelv52.json"), encoding="utf-8") as f:
        assert json.load(f) == vantorel.type_library
