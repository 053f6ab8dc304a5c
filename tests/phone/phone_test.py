"""The page on a phone: fitted to the screen with the game's own 400 x 400,
steered by swipes, restarted by a tap, never scrolled or zoomed by them.

    /usr/bin/python3 phone_test.py PAGE [unittest arguments]
"""

import sys
import time
import unittest

from phone import CROSSING_TIMEOUT, HEIGHT, MAROON, WIDTH, PlayArea, Phone, wait_for

PAGE = None


class PhoneTest(unittest.TestCase):
    def setUp(self):
        self.phone = Phone(PAGE)
        self.addCleanup(self.phone.close)

    def centre(self):
        """The middle of the play area, where a player's thumb goes, in CSS pixels."""
        box = self.phone.rect("picture")
        return box["left"] + box["width"] / 2, box["top"] + box["height"] / 2

    def assert_fits(self, width, height):
        area = self.phone.rect("play-area")
        grip = self.phone.rect("grip")
        self.assertGreaterEqual(area["width"], 300)
        self.assertAlmostEqual(area["width"], area["height"], delta=0.5)
        for box in (area, grip):
            self.assertGreaterEqual(box["left"], 0)
            self.assertGreaterEqual(box["top"], 0)
            self.assertLessEqual(box["left"] + box["width"], width)
            self.assertLessEqual(box["top"] + box["height"], height)

    def test_the_whole_play_area_is_on_screen_upright_and_on_its_side(self):
        self.assert_fits(WIDTH, HEIGHT)
        self.phone.turn(HEIGHT, WIDTH)
        self.assertTrue(wait_for(
            lambda: self.phone.rect("play-area")["top"] + self.phone.rect("play-area")["height"] <= WIDTH))
        self.assert_fits(HEIGHT, WIDTH)
        self.phone.turn(WIDTH, HEIGHT)
        self.assertTrue(wait_for(
            lambda: self.phone.rect("play-area")["left"] + self.phone.rect("play-area")["width"] <= WIDTH))
        self.assert_fits(WIDTH, HEIGHT)

    def test_the_fitted_picture_has_a_pixel_for_each_of_the_screens(self):
        box = self.phone.rect("picture")
        size = self.phone.script("const c = document.getElementById('picture'); return [c.width, c.height];")
        self.assertEqual(size, [round(box["width"] * 3), round(box["height"] * 3)])

    def test_left_alone_the_snake_crashes_with_its_head_cut_by_the_bottom_edge(self):
        x, y = self.centre()
        self.phone.tap(x, y)
        crashed = wait_for(lambda: PlayArea(self.phone).bottom_row(150) == MAROON, CROSSING_TIMEOUT)
        self.assertTrue(crashed, "the head never reached the bottom edge")
        area = PlayArea(self.phone)
        self.assertTrue(area.shows_crash_text())
        # Segment 2, 10 of the game's pixels above the crashed head.
        self.assertEqual(area.pixel(150, 390), (0, 0, 0))

    def test_swipes_steer_each_way_before_the_finger_lifts(self):
        x, y = self.centre()
        self.phone.tap(x, y)
        # Each way is taken from where the last was seen, so that the snake
        # stays clear of the walls for as long as a busy machine takes.
        before = wait_for(lambda: PlayArea(self.phone).head())
        for name, (dx, dy) in (("right", (60, 0)), ("down", (0, 60)), ("left", (-60, 0)), ("up", (0, -60))):
            with self.subTest(name):
                self.phone.swipe(x, y, dx, dy)
                seen = {}

                def moved_that_way(before=before, dx=dx, dy=dy):
                    now = seen["head"] = PlayArea(self.phone).head()
                    return now and (now[0] - before[0]) * dx + (now[1] - before[1]) * dy >= 20 * 60

                self.assertTrue(wait_for(moved_that_way), "the snake did not turn while the finger was down")
                self.phone.touch_up()
                before = seen["head"]

    def test_a_tap_starts_a_new_game_after_a_crash(self):
        x, y = self.centre()
        # Left before the first step reverses onto the body: a crash at once.
        # On a busy machine the first step may come before the swipe, and the
        # snake turns left and runs into the left wall instead. Either crash
        # is told from the bottom wall's, where the game left alone since the
        # page's start may have crashed already.
        self.phone.tap(x, y)
        self.phone.swipe(x, y, -60, 0)
        self.phone.touch_up()

        def crashed_by_the_swipe():
            area = PlayArea(self.phone)
            return area.shows_crash_text() and area.bottom_row(150) != MAROON

        self.assertTrue(wait_for(crashed_by_the_swipe, CROSSING_TIMEOUT))

        # A new game's head runs down the column it turns into at its first
        # step, where neither crash left one, and the crash text is gone. A
        # screenshot may take longer than a step, so any step of it will do.
        self.phone.tap(x, y)

        def a_new_game_runs():
            area = PlayArea(self.phone)
            head = area.head()
            return not area.shows_crash_text() and head is not None and abs(head[0] - 150) < 3 and head[1] > 103

        self.assertTrue(wait_for(a_new_game_runs), "no new snake after the tap")

    def test_gestures_on_the_play_area_neither_scroll_nor_zoom_the_page(self):
        # A page long enough to scroll, as a page around the game may be.
        self.phone.script("const tall = document.createElement('div'); tall.style.height = '3000px';"
                          "document.body.appendChild(tall);")
        x, y = self.centre()
        self.phone.tap(x, y)
        for dy in (-150, 150, -150):
            self.phone.swipe(x, y, 0, dy)
            self.phone.touch_up()
        # A pinch: two fingers spread apart.
        self.phone.touch_down(x - 20, y - 20)
        self.phone.touch_add(x + 20, y + 20, 1)
        for step in range(1, 6):
            self.phone.touch_move(x - 20 - 15 * step, y - 20 - 15 * step, 0)
            self.phone.touch_move(x + 20 + 15 * step, y + 20 + 15 * step, 1)
        self.phone.touch_up()
        time.sleep(0.5)

        viewport = self.phone.viewport()
        self.assertEqual((viewport["scrollX"], viewport["scrollY"]), (0, 0))
        self.assertEqual(viewport["scale"], 1)

    def test_the_grip_resizes_the_play_area_by_touch(self):
        before = self.phone.rect("play-area")
        grip = self.phone.rect("grip")
        self.assertGreaterEqual(min(grip["width"], grip["height"]), 40)
        x, y = grip["left"] + grip["width"] / 2, grip["top"] + grip["height"] / 2
        self.phone.swipe(x, y, -100, -60, steps=8)
        self.phone.touch_up()

        def resized():
            after = self.phone.rect("play-area")
            return (abs(after["width"] - (before["width"] - 100)) <= 1
                    and abs(after["height"] - (before["height"] - 60)) <= 1)

        self.assertTrue(wait_for(resized), self.phone.rect("play-area"))


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
