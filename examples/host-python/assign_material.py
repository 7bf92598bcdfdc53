#!/usr/bin/env python3
"""Lists the component's material library and assigns a material to an
entity of the drawing, described as the host describes it to the user.

    python3 assign_material.py [ENTITY] [MATERIAL] [--show]

MATERIAL is a library name ("Woods\\Oak.tex") or a part of one ("oak"); the
default is the oak of the sample library. With --show the material
assignment dialog opens for the entity (the call blocks until the user
closes it) and the script reports the user's choice; without it the script
assigns the material itself, as a batch script does.
"""

import argparse
import itertools
import sys
from typing import List, Optional

import vantorel

Results = vantorel.MaterialsPropertiesDialogResults
Projection = vantorel.MaterialsPropertiesProjectionType
Normal = vantorel.MaterialsPropertiesNormalType


def print_library(names: List[str], folder: str) -> None:
    print("%d materials in %s:" % (len(names), folder))
    entries = [name.split("\\") for name in names]
    for group, members in itertools.groupby(entries, key=lambda parts: "\\".join(parts[:-1])):
        files = ", ".join(parts[-1][: -len(".tex")] for parts in members)
        print("  %-12s %s" % ((group or "(top)") + ":", files))


def pick(names: List[str], wanted: str) -> Optional[str]:
    """The library name equal to wanted, else the first that contains it."""
    for name in names:
        if name.lower() == wanted.lower():
            return name
    return next((name for name in names if wanted.lower() in name.lower()), None)


def drawing_material(materials: vantorel.clsMaterialList, name: str) -> vantorel.clsMaterial:
    """The drawing's material of that name, loaded from the library when the
    drawing has none yet (what the dialog's OK does)."""
    material = materials.find(name)
    if material is None:
        material = materials.create()
        material.load(name)
        material.handle = "1F%02X" % len(materials)  # the handle the host gives it in its drawing
    return material


def main() -> int:
    parser = argparse.ArgumentParser(description=(__doc__ or "").split("\n\n")[0])
    parser.add_argument("entity", nargs="?", default="Roof of the garden house (layer Roofs)")
    parser.add_argument("material", nargs="?", default="Woods\\Oak.tex")
    parser.add_argument("--show", action="store_true", help="let the user choose in the dialog")
    args = parser.parse_args()

    with vantorel.create("MaterialsProperties") as assignment:
        names = list(assignment.getLibraryMaterials())
        print_library(names, assignment.LibraryPath)
        print()

        name = pick(names, args.material)
        if name is None:
            print("No material matching %r in the library." % args.material, file=sys.stderr)
            return 1

        # What the host knows of the entity: its current material and how
        # the texture is laid onto it.
        material = drawing_material(assignment.MaterialList, name)
        assignment.textureName = material.texturepreset
        assignment.textureHandle = material.handle
        assignment.projectionType = Projection.MatCylindrical
        assignment.normalType = Normal.MatZAxis
        assignment.AutoCenter = True
        assignment.TexScale[0] = 2
        assignment.maintainAR = True
        assignment.Rotation = 15

        if args.show:
            try:
                # Blocks until the user closes the dialog.
                result = assignment.Show(args.entity, "")
            except vantorel.AutomationError as e:
                # Without a display the component refuses at once instead of
                # waiting for a user who cannot exist.
                if e.number == vantorel.ErrorNumber.NoDisplay:
                    print("No display: run with --show where a user can see the dialog.", file=sys.stderr)
                else:
                    print("The dialog did not run: %s" % e, file=sys.stderr)
                return 1
            if result != Results.MatOkay:
                print("%s: the user chose %s" % (args.entity, Results(result).name))
                assignment.DoUnload()
                return 0

        print("%s:" % args.entity)
        print("  material    %s (%s), handle %s" % (assignment.textureName, material.TextureType, assignment.textureHandle))
        print("  projection  %s along %s" % (assignment.projectionType.name, assignment.normalType.name))
        print("  normal      (%g, %g, %g)" % tuple(assignment.normal[i] for i in range(3)))
        print("  scale       %g x %g x %g" % tuple(assignment.TexScale[i] for i in range(3)))
        print("  rotation    %g°, centre %s" % (assignment.Rotation, "automatic" if assignment.AutoCenter else "given"))
        print("  tiled       %s" % ("yes" if assignment.tile else "no"))
        print("  drawing materials: %s" % ", ".join(m.texturepreset for m in assignment.MaterialList))
        assignment.DoUnload()
    return 0


if __name__ == "__main__":
    sys.exit(main())
