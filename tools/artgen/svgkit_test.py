"""The kit's guards on a screen's tap areas refuse what a player could not tap right."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402


class TapAreasTest(unittest.TestCase):
    def test_refused_layouts(self):
        x = svgkit.BAR_X
        cases = [
            ("overlapping", [(100, 100, 80, 80), (170, 150, 80, 80)]),
            ("one inside another", [(100, 100, 200, 200), (150, 150, 60, 60)]),
            ("reaching under the bar", [(x - 70, 100, 80, 80)]),
            ("left of the stage", [(-10, 100, 80, 80)]),
            ("too small for a finger", [(100, 100, 59, 80)]),
        ]
        for label, rects in cases:
            with self.subTest(label):
                taps = svgkit.TapAreas()
                with self.assertRaises(AssertionError):
                    for i, r in enumerate(rects):
                        taps.rect("hs_%d" % i, *r)
                    taps.check()

    def test_touching_edges_and_the_bar_are_allowed(self):
        taps = svgkit.TapAreas()
        taps.rect("hs_a", 100, 100, 80, 80)
        taps.rect("hs_b", 180, 100, 80, 80)
        taps.rect("hs_c", svgkit.BAR_X - 80, 300, 80, 80)
        self.assertEqual(len(taps.check()), 3)


if __name__ == "__main__":
    unittest.main()
