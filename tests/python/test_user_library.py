"""The user's own material library of an installed component: the shipped
library is read-only and the user's, below XDG_DATA_HOME, lies over it.
These tests run against an installation (scripts/check-install and the
package check); in a build tree the library is the component's own folder,
which no test may write into, so they are skipped there."""

import hashlib
import os

import pytest

import vantorel


def digests(folder):
    """Every file below folder with the SHA-256 of its bytes."""
    found = {}
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return found


@pytest.fixture
def layered():
    with vantorel.create("MaterialsProperties") as assignment:
        shipped = os.path.join(vantorel.component_dir, "Textures")
        if assignment.LibraryPath == shipped:
            pytest.skip("a one-folder component: its library is the component's own")
        yield assignment, shipped
        assignment.DoUnload()


def test_the_users_library_lies_below_xdg_data_home_and_is_made_on_first_write(layered):
    assignment, shipped = layered
    user = assignment.LibraryPath
    assert user == os.path.join(os.environ["XDG_DATA_HOME"], "vantorel", "Textures")
    before = digests(shipped)
    names = list(assignment.getLibraryMaterials())
    assert "Woods\\Oak.tex" in names and "Stones\\White Marble.tex" in names
    assert not os.path.exists(user), "reading the library must not create the user's folder"

    # A new material, and a changed copy of a shipped one, land in the user's
    # library; the shipped files stay as they were.
    materials = assignment.MaterialList
    mine = materials.create()
    mine.texturepreset = "Woods\\Garden Bench.tex"
    mine.TextureType = "Wood"
    mine.save(False)
    marble = materials.create()
    marble.load("Stones\\White Marble.tex")
    marble.Ambient = 0.5
    marble.save(False)
    assert os.path.isfile(os.path.join(user, "Woods", "Garden Bench.tex"))
    assert os.path.isfile(os.path.join(user, "Stones", "White Marble.tex"))
    assert digests(shipped) == before

    # Both libraries are listed, each name once; the user's copy is what loads.
    names = list(assignment.getLibraryMaterials())
    assert names.count("Stones\\White Marble.tex") == 1 and "Woods\\Garden Bench.tex" in names
    again = materials.create()
    again.load("Stones\\White Marble.tex")
    assert again.Ambient == pytest.approx(0.5)
    shipped_marble = materials.create()
    shipped_marble.load("Stones\\Black Marble.tex")
    assert shipped_marble.TextureType == "Marble"
