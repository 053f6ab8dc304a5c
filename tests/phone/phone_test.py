"""The page on a phone: fitted to the screen with the game's own 400 x 400
under a title bar that shows the score, steered by swipes anywhere, its
finger's turns one per step, restarted by a tap only after a crash, never
scrolled or zoomed. Played in each engine with its own touch events.

    /usr/bin/python3 phone_test.py PAGE chromium|firefox|webkit [unittest arguments]
"""

import sys
import time
import unittest

from phone import HEIGHT, MAROON, TITLE_BAR, UNPROTECTED_PAGE, WIDTH, PlayArea, wait_for

PAGE = None
ENGINE = None
SERVER = None

# What an engine cannot show here, by test, and why.
LEFT_OUT = {
    "webkit": {
        "test_the_play_area_is_centred_with_no_grip_on_small_phones":
            "under Xorg, which keeps a core pointer, (any-pointer: fine) stays true in WebKit, so the page has "
            "a mouse's grip; and MiniBrowser's window is no phone's size",
        "test_the_whole_play_area_is_on_screen_upright_and_on_its_side":
            "MiniBrowser's window cannot be given a phone's size or turned",
    },
}


def make_phone():
    if ENGINE == "chromium":
        from chromium import ChromiumPhone
        return ChromiumPhone()
    if ENGINE == "firefox":
        from firefox import FirefoxPhone
        return FirefoxPhone()
    from webkit import WebKitPhone
    return WebKitPhone(SERVER)


class PhoneTest(unittest.TestCase):
    def setUp(self):
        why = LEFT_OUT.get(ENGINE, {}).get(self._testMethodName)
        if why:
            self.skipTest(why)
        self.phone = make_phone()
        self.addCleanup(self.phone.close)
        self.phone.load("file://" + PAGE)

    def below_the_play_area(self):
        """Where a thumb rests on a phone held upright: under the play area, in CSS pixels."""
        box = self.phone.rect("picture")
        viewport = self.phone.viewport()
        return box["left"] + box["width"] / 2, (box["top"] + box["height"] + viewport["height"]) / 2

    def head(self):
        return PlayArea(self.phone).head()

    def assert_fits(self, width, height):
        area = self.phone.rect("play-area")
        bar = self.phone.rect("title-bar")
        self.assertGreaterEqual(area["width"], 300)
        self.assertAlmostEqual(area["width"], area["height"], delta=0.5)
        for box in (area, bar):
            self.assertGreaterEqual(box["left"], 0)
            self.assertGreaterEqual(box["top"], 0)
            self.assertLessEqual(box["left"] + box["width"], width)
            self.assertLessEqual(box["top"] + box["height"], height)

    def crash_at_once(self):
        """Up while the snake heads down from its start reverses it onto its body."""
        x, y = self.below_the_play_area()
        self.phone.swipe(x, y, 0, -60)
        self.phone.touch_up()
        self.assertTrue(wait_for(lambda: PlayArea(self.phone).shows_crash_text()), "no crash")

    def test_the_score_is_seen_as_text_above_the_play_area(self):
        bar = self.phone.rect("title-bar")
        area = self.phone.rect("picture")
        viewport = self.phone.viewport()
        # Both read in one script, so a step between two reads cannot part them.
        shown, title = self.phone.script(
            "return [document.getElementById('title-bar').textContent, document.title];")
        self.assertEqual(shown, title)
        self.assertRegex(title, r"^Kriblo - Punktestand: \d+$")
        self.assertAlmostEqual(bar["top"] + bar["height"], area["top"], delta=0.5)
        self.assertGreaterEqual(bar["top"], 0)
        self.assertLessEqual(bar["left"] + bar["width"], viewport["width"])
        # The caption's glyphs, light on the bar's dark colour, once drawn.
        d = self.phone.density

        def glyphs():
            shot = self.phone.screenshot()
            return sum(1 for y in range(int(bar["top"] * d), int((bar["top"] + bar["height"]) * d))
                       for x in range(int(bar["left"] * d), int((bar["left"] + 150) * d))
                       if sum(shot.getpixel((x, y))) > sum(TITLE_BAR) + 200)

        self.assertTrue(wait_for(lambda: glyphs() > 50), "no caption to be seen")

    def test_the_play_area_is_centred_with_no_grip_on_small_phones(self):
        for width, height in ((320, 568), (WIDTH, HEIGHT)):
            with self.subTest("%d x %d" % (width, height)):
                was = self.phone.viewport()["width"]
                self.phone.turn(width, height)

                # The new viewport, which a browser's own frame may make a
                # little smaller than the window, and the play area fitted to it.
                def fitted():
                    viewport = self.phone.viewport()
                    area = self.phone.rect("play-area")
                    return viewport["width"] != was and area["width"] == viewport["width"] - 16 and (viewport, area)

                seen = wait_for(fitted)
                self.assertTrue(seen, "not fitted to the new viewport: %r" % self.phone.rect("play-area"))
                viewport, area = seen
                self.assertLessEqual(viewport["width"], width)
                self.assertEqual(area["left"], 8)
                self.assertAlmostEqual(area["top"] + area["height"] / 2, viewport["height"] / 2, delta=1)
                self.assertEqual(self.phone.rect("grip")["width"], 0, "a grip on a touch screen")
                self.assert_fits(width, height)

    def test_the_whole_play_area_is_on_screen_upright_and_on_its_side(self):
        self.assert_fits(WIDTH, HEIGHT)
        # Each fit ends where the one before could not: upright, the play
        # area reaches below 390; on its side, right of 390.
        self.phone.turn(HEIGHT, WIDTH)
        self.assertTrue(wait_for(lambda: sum(self.phone.rect("play-area")[k] for k in ("top", "height")) <= WIDTH),
                        "not fitted on its side")
        self.assert_fits(HEIGHT, WIDTH)
        self.phone.turn(WIDTH, HEIGHT)
        self.assertTrue(wait_for(lambda: sum(self.phone.rect("play-area")[k] for k in ("left", "width")) <= WIDTH),
                        "not fitted upright")
        self.assert_fits(WIDTH, HEIGHT)

    def test_the_fitted_picture_has_a_pixel_for_each_of_the_screens(self):
        box = self.phone.rect("picture")
        size = self.phone.script("const c = document.getElementById('picture'); return [c.width, c.height];")
        d = self.phone.density
        self.assertEqual(size, [round(box["width"] * d), round(box["height"] * d)])

    def test_left_alone_the_snake_crashes_with_its_head_cut_by_the_bottom_edge(self):
        crashed = wait_for(lambda: PlayArea(self.phone).bottom_row(150) == MAROON, 60)
        self.assertTrue(crashed, "the head never reached the bottom edge")
        area = PlayArea(self.phone)
        self.assertTrue(area.shows_crash_text())
        # Segment 2, 10 of the game's pixels above the crashed head.
        self.assertEqual(area.pixel(150, 390), (0, 0, 0))

    def test_swipes_below_the_play_area_steer_each_way_before_the_finger_lifts(self):
        # Each way in a game of its own, its snake heading down from
        # (150, 100); up and down after a swipe right lifted at once. Each
        # is told by a place only that turn can bring the head to, where it
        # also stays once crashed at the wall it then runs into, so that
        # screenshots however slow cannot miss it. No place is one the game
        # before could have left the head at.
        # Left waits for the head to leave the row its body starts on, which
        # a turn left at once would run it into.
        anywhere = None
        below_its_body = lambda head: head[1] >= 120  # noqa: E731
        ways = (
            ("right", anywhere, [], (60, 0), lambda head: head[0] >= 170),
            ("left", below_its_body, [], (-60, 0), lambda head: head[0] <= 130),
            ("up", anywhere, [(60, 0)], (0, -60), lambda head: head[1] <= 90),
            ("down", anywhere, [(60, 0)], (0, 60), lambda head: head[0] >= 160 and head[1] >= 390),
        )
        x, y = self.below_the_play_area()
        for number, (name, start, first, (dx, dy), turned) in enumerate(ways):
            with self.subTest(name):
                if number > 0:
                    # The game before ends at a wall; a tap then starts the next.
                    self.assertTrue(wait_for(lambda: PlayArea(self.phone).shows_crash_text(), 60), "no crash")
                    self.phone.tap(x, y)
                    self.assertTrue(wait_for(lambda: not PlayArea(self.phone).shows_crash_text()), "no new game")
                if start:
                    self.assertTrue(wait_for(lambda: (lambda head: head and start(head))(self.head())),
                                    "the snake did not run")
                for fx, fy in first:
                    self.phone.swipe(x, y, fx, fy)
                    self.phone.touch_up()
                self.phone.swipe(x, y, dx, dy)
                seen = []

                def went_that_way():
                    head = self.head()
                    seen.append(head)
                    return head and turned(head)

                self.assertTrue(wait_for(went_that_way),
                                "the snake did not turn while the finger was down: %r" % seen[-5:])
                self.phone.touch_up()

    def test_a_short_flick_while_running_is_no_restart(self):
        # Left alone the snake runs down from (150, 100); a restart would
        # bring its head back up to (150, 110).
        running = wait_for(lambda: (lambda head: head and head[1] >= 150 and head)(self.head()))
        self.assertTrue(running, "the snake did not run")
        before = running[1]
        x, y = self.below_the_play_area()
        # Quick, as a tap would be: only the game's rule keeps it from restarting.
        self.phone.swipe_path([(x, y), (x + 5, y + 6)])
        seen = []

        def further_down():
            area = PlayArea(self.phone)
            head = area.head()
            if head:
                seen.append(head[1])
            return (head and head[1] >= before + 20) or area.bottom_row(150) == MAROON

        self.assertTrue(wait_for(further_down), "the snake stopped")
        self.assertGreaterEqual(min(seen), before - 1, "the flick started a new game")

    def test_an_l_shaped_swipe_within_one_step_turns_twice(self):
        x, y = self.below_the_play_area()
        # Right, off its line down from the start, with the row below free.
        self.phone.swipe(x, y, 40, 0)
        self.phone.touch_up()
        before = wait_for(lambda: (lambda head: head and head[0] >= 170 and head)(self.head()))
        self.assertTrue(before, "the snake did not turn right")
        # Down, then left, both legs sent within 10 ms, far within a step of
        # 295 ms: the left alone would reverse the snake into its body.
        took = self.phone.swipe_path([(x, y), (x, y + 40), (x - 40, y + 40)])
        self.assertLess(took, 0.010, "the legs were not sent within 10 ms")

        seen = []

        # Crashed into the left wall at last, the head is still seen there.
        def went_down_then_left():
            head = self.head()
            seen.append(head)
            return head and head[1] >= before[1] + 5 and head[0] <= before[0] - 25

        self.assertTrue(wait_for(went_down_then_left),
                        "the snake did not turn down and then left from %r: %r" % (before, seen[:20]))

    def test_a_tap_after_a_crash_restarts(self):
        self.crash_at_once()
        x, y = self.below_the_play_area()
        self.phone.tap(x, y)

        # Only a new game clears the crash text; its snake then runs on.
        def new_snake():
            area = PlayArea(self.phone)
            return not area.shows_crash_text() and area.head()

        fresh = wait_for(new_snake)
        self.assertTrue(fresh, "no new game after the tap")
        self.assertTrue(wait_for(lambda: (self.head() or (0, 0))[1] >= fresh[1] + 20), "the new game does not run")

    def test_a_pinch_anywhere_neither_zooms_nor_scrolls(self):
        # The same swipe first scrolls a page without the game's protection,
        # and, loaded afresh, the same pinch zooms it (WebKit keeps a zoom
        # through a new load, and a pinch while its scroll runs on is no
        # zoom), in a browser of its own, closed again before the game's is
        # touched: WebKit's windows share one touch screen.
        plain = make_phone()
        try:
            plain.load(UNPROTECTED_PAGE, game=False)
            plain.swipe(WIDTH / 2, 500, 0, -150)
            plain.touch_up()
            scrolled = wait_for(lambda: plain.viewport()["scrollY"] > 0)
            plain.load(UNPROTECTED_PAGE, game=False)
            plain.pinch(WIDTH / 2 - 20, 300)
            zoomed = wait_for(lambda: plain.viewport()["scale"] > 1.01)
        finally:
            plain.close()
        self.assertTrue(scrolled, "the swipe does not scroll a page here, so it proves nothing")
        self.assertTrue(zoomed, "the pinch does not zoom a page here, so it proves nothing")
        # A fresh game, its snake running down from the start.
        self.phone.load("file://" + PAGE)

        # While the snake runs down at x = 150, on the play area and below
        # it: one of the pinch's fingers goes 75 to the left, which as a
        # swipe would turn the snake.
        self.assertTrue(wait_for(self.head), "no snake")
        area = self.phone.rect("picture")
        self.phone.pinch(area["left"] + area["width"] / 2, area["top"] + area["height"] / 2)
        x, y = self.below_the_play_area()
        self.phone.pinch(x, y)
        # From where the head is once both pinches are over, it runs on down.
        after = wait_for(self.head)
        self.assertTrue(after, "no snake after the pinches")
        on = wait_for(lambda: (lambda head: head and head[1] >= after[1] + 20 and head)(self.head()))
        self.assertTrue(on, "the snake did not run on down from %r: the pinch turned or stopped it" % (after,))
        self.assertAlmostEqual(on[0], 150, delta=2, msg="the pinch turned the snake")
        # A page long enough to scroll, as a page around the game may be,
        # swiped up and down and pinched again.
        self.phone.script("const tall = document.createElement('div'); tall.style.height = '3000px';"
                          "document.body.appendChild(tall);")
        for dy in (-150, 150, -150):
            self.phone.swipe(x, y, 0, dy)
            self.phone.touch_up()
        self.phone.pinch(x, y)

        # Time for a zoom or a scroll that would follow.
        time.sleep(1)
        viewport = self.phone.viewport()
        self.assertEqual((viewport["scrollX"], viewport["scrollY"]), (0, 0))
        self.assertEqual(viewport["scale"], 1)


if __name__ == "__main__":
    PAGE, ENGINE = sys.argv[1], sys.argv[2]
    if ENGINE == "webkit":
        from webkit import TouchScreenServer, why_not_here
        if why_not_here():
            print("Skipped:", why_not_here())
            sys.exit(77)
        SERVER = TouchScreenServer()
    try:
        result = unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, exit=False).result
    finally:
        if SERVER:
            SERVER.close()
    sys.exit(0 if result.wasSuccessful() else 1)
