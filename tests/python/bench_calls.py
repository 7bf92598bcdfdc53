"""The cost of one call from Python into the component, per kind of call.

    VANTOREL_COMPONENT_DIR=build/lib/vantorel PYTHONPATH=python python3 tests/python/bench_calls.py

Prints microseconds per call; it measures, it does not judge (no figure
fails anything). scripts/test runs it briefly with the benchmarks.
"""

import datetime
import os
import sys
import timeit

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

import vantorel  # noqa: E402


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    lighting = vantorel.create("Lighting")
    light = lighting.AddLight("Sun", vantorel.LightType.PointLight, vantorel.LightCoordinateSystem.WorldCoord,
                              0xFFFFFF, 80, 180, 1e8, 60, 0, datetime.datetime(2026, 6, 21, 12))
    cities = vantorel.create("clsCityList")
    cities.load(os.path.join(vantorel.component_dir, "Cities.txt"))
    calls = [
        ("property read (double)", lambda: light.intensity),
        ("property read (string)", lambda: light.name),
        ("property write (double)", lambda: setattr(light, "intensity", 75.0)),
        ("method, no argument (getNLights)", lambda: lighting.getNLights()),
        ("method, one argument (getLightIntensity(1))", lambda: lighting.getLightIntensity(1)),
        ("collection len()", lambda: len(cities)),
    ]
    for name, call in calls:
        seconds = min(timeit.repeat(call, number=rounds, repeat=7))
        print("%-45s %8.3f us per call" % (name, seconds / rounds * 1e6))


if __name__ == "__main__":
    main()
