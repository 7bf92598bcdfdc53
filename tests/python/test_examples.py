import os

import pytest

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "host-python")


@pytest.mark.parametrize(
    "args, expected",
    [
        (["sun_study.py"], ["The sun over Berlin, Germany on 21 June 2026", "  12:00    176.1°      60.9°"]),
        (["sun_study.py", "Tokyo", "2026-12-21"], ["The sun over Tokyo, Japan on 21 December 2026", "UTC+9"]),
        (["assign_material.py"], ["materials in", "  Woods:       Cherry, Maple, Oak, Pine, Walnut",
                                  "  material    Woods\\Oak.tex (Wood)", "  projection  MatCylindrical along MatZAxis"]),
    ],
)
def test_examples_run_to_completion(run_python, args, expected):
    process = run_python([os.path.join(EXAMPLES, args[0])] + args[1:])
    assert process.returncode == 0, process.stderr
    for line in expected:
        assert line in process.stdout
