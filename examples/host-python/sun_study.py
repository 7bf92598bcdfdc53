#!/usr/bin/env python3
"""A sun study: where the sun stands over one day at a city of the
component's city list, printed as a small table.

    python3 sun_study.py [CITY] [YYYY-MM-DD]

CITY is a name of Cities.txt or its beginning ("Berlin", "New York"); the
default is Berlin on the longest day of 2026. Times are the city's standard
time, without daylight saving.
"""

import argparse
import datetime
import os
import sys
from typing import Optional

import vantorel


def find_city(cities: vantorel.clsCityList, wanted: str) -> Optional[vantorel.clsCity]:
    """The city named wanted, or the first whose name starts with it."""
    city = cities.find(wanted)
    if city is not None:
        return city
    for city in cities:
        if city.name.lower().startswith(wanted.lower()):
            return city
    return None


def main() -> int:
    parser = argparse.ArgumentParser(description=(__doc__ or "").split("\n\n")[0])
    parser.add_argument("city", nargs="?", default="Berlin")
    parser.add_argument("day", nargs="?", default="2026-06-21", type=datetime.date.fromisoformat)
    args = parser.parse_args()

    # A host with a main window passes it (its id, or a Qt window) so that
    # dialogs stay above it; this script has none.
    vantorel.set_owner_window(None)
    with vantorel.create("clsCityList") as cities, vantorel.create("Lighting") as lighting:
        cities.load(os.path.join(vantorel.component_dir, "Cities.txt"))
        city = find_city(cities, args.city)
        if city is None:
            print("No city called %r among the %d cities of the list." % (args.city, len(cities)), file=sys.stderr)
            return 1

        print("The sun over %s on %s" % (city.name, args.day.strftime("%d %B %Y")))
        print("latitude %.2f, longitude %.2f, UTC%+g" % (city.latitude, city.longitude, city.TimeZone))
        print()
        print("  time   azimuth  elevation")
        for hour in range(0, 24, 2):
            when = datetime.datetime.combine(args.day, datetime.time(hour))
            azimuth, elevation = lighting.calculateSunPosition(city.latitude, city.longitude, city.TimeZone, when)
            note = "" if elevation > 0 else "  below the horizon"
            print("  %s  %7.1f°  %8.1f°%s" % (when.strftime("%H:%M"), azimuth, elevation, note))
    return 0


if __name__ == "__main__":
    sys.exit(main())
