#!/usr/bin/env python3
"""Writes Cities.txt, the city list of the render settings' site page.

One city per time zone of the time-zone database (Debian's tzdata):
zone1970.tab gives each zone's principal city and its coordinates,
iso3166.tab the name of the zone's country, and Python's zoneinfo the zone's
standard (not daylight-saving) offset. Zones whose standard offset has no
entry in the site page's time-zone list are left out, as are the research
stations of Antarctica.

Each line: "City, Country", latitude, longitude, offset -- degrees with four
decimals, north and east positive; hours ahead of universal time. Sorted by
name.

    python3 tools/cities/make_cities.py [--tzdata /usr/share/zoneinfo] [OUTPUT]
"""
import argparse
import datetime
import os
import sys
import zoneinfo

# The offsets of the time-zone list, in minutes.
LIST_OFFSETS = {
    h * 60 + (m if h >= 0 else -m)
    for h, m in [(-12, 0), (-11, 0), (-10, 0), (-9, 0), (-8, 0), (-7, 0), (-6, 0), (-5, 0), (-4, 0),
                 (-3, 30), (-3, 0), (-2, 30), (-2, 0), (-1, 0), (0, 0), (1, 0), (2, 0), (3, 0), (3, 30),
                 (4, 0), (4, 30), (5, 0), (5, 30), (5, 45), (6, 0), (6, 30), (6, 45), (7, 0), (7, 30),
                 (8, 0), (9, 0), (9, 30), (10, 0), (10, 30), (11, 0), (11, 30), (12, 0), (13, 0)]
}

# iso3166.tab keeps its names short; these read better in a list of cities.
COUNTRY_NAMES = {
    "GB": "United Kingdom",
    "KP": "North Korea",
    "KR": "South Korea",
    "MM": "Myanmar",
    "AS": "American Samoa",
    "WS": "Samoa",
}


def read_tab(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                yield line.rstrip("\n").split("\t")


def degrees(text, degree_digits):
    """+DDMM, +DDMMSS (latitude) or +DDDMM, +DDDMMSS (longitude) in degrees."""
    sign = -1 if text[0] == "-" else 1
    digits = text[1:]
    value = int(digits[:degree_digits]) + int(digits[degree_digits:degree_digits + 2]) / 60
    if len(digits) > degree_digits + 2:
        value += int(digits[degree_digits + 2:]) / 3600
    return sign * value


def coordinates(text):
    split = max(text.rfind("+"), text.rfind("-"))
    return degrees(text[:split], 2), degrees(text[split:], 3)


def standard_offset_minutes(zone):
    """The offset outside daylight-saving time: of mid-January and mid-July,
    the one that is further behind, whichever hemisphere the zone is in."""
    tz = zoneinfo.ZoneInfo(zone)
    year = datetime.date.today().year
    offsets = [datetime.datetime(year, month, 15, 12, tzinfo=tz).utcoffset() for month in (1, 7)]
    return int(min(offsets).total_seconds()) // 60


def hours_text(minutes):
    hours = minutes / 60
    return str(int(hours)) if hours == int(hours) else repr(hours)


def quoted(name):
    return '"' + name + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tzdata", default="/usr/share/zoneinfo")
    parser.add_argument("output", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "Cities.txt"))
    args = parser.parse_args()

    countries = {row[0]: row[1] for row in read_tab(os.path.join(args.tzdata, "iso3166.tab"))}
    countries.update(COUNTRY_NAMES)
    cities = []
    for row in read_tab(os.path.join(args.tzdata, "zone1970.tab")):
        codes, position, zone = row[0], row[1], row[2]
        if zone.startswith("Antarctica/"):
            continue
        minutes = standard_offset_minutes(zone)
        if minutes not in LIST_OFFSETS:
            continue
        latitude, longitude = coordinates(position)
        city = zone.rsplit("/", 1)[-1].replace("_", " ")
        country = countries[codes.split(",")[0]]
        cities.append((f"{city}, {country}", latitude, longitude, minutes))

    cities.sort(key=lambda c: c[0])
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        for name, latitude, longitude, minutes in cities:
            out.write(f"{quoted(name)}, {latitude:.4f}, {longitude:.4f}, {hours_text(minutes)}\n")
    print(f"{len(cities)} cities written to {args.output}", file=sys.stderr)


if __name__ == "__main__":
    main()
