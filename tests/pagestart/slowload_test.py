"""A slow load that then starts never tells the player that the game
cannot start: the page served over the loopback address to Chromium with
its network cut to 400 kbit/s and its processor slowed four times, and
the screen read back from outside throughout the load. A start that never
comes, and raises no error, is told by the line some seconds after the
page has loaded.

    /usr/bin/python3 slowload_test.py PAGE [unittest arguments]
"""

import sys
import time
import unittest

from pagestart import PAGE_COLOUR, WHITE, Chromium, PageServer, XServer, line_in_middle, shows_line, wait_for

PAGE = None

BITS_PER_SECOND = 400_000
CPU_SLOWDOWN = 4
# The page's line would stand across the middle of the viewport, where the
# play area comes.
STRIP_HEIGHT = 25


class SlowLoadTest(unittest.TestCase):
    def setUp(self):
        self.server = PageServer(PAGE)
        self.addCleanup(self.server.close)
        self.screen = XServer()
        self.addCleanup(self.screen.close)
        self.browser = Chromium(display=self.screen.display)
        self.addCleanup(self.browser.close)

    def test_a_slow_load_that_starts_never_shows_the_line(self):
        self.browser.open("about:blank")
        # Without a window manager the window stands at the screen's corner,
        # with Chromium's own bars above the viewport.
        bars, width, height = self.browser.script("return [outerHeight - innerHeight, innerWidth, innerHeight];")
        middle = bars + height // 2
        strip = (0, middle - STRIP_HEIGHT // 2, width, middle + STRIP_HEIGHT // 2 + 1)
        self.browser.cdp("Network.enable")
        self.browser.cdp("Network.emulateNetworkConditions", {
            "offline": False, "latency": 20,
            "downloadThroughput": BITS_PER_SECOND / 8, "uploadThroughput": BITS_PER_SECOND / 8})
        self.browser.cdp("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})

        start = time.monotonic()
        self.browser.open(self.server.url)
        seen, lines, started = 0, [], None
        while started is None and time.monotonic() - start < 120:
            shot = self.screen.grab(strip)
            at = time.monotonic() - start
            seen += 1
            row = [shot.getpixel((x, STRIP_HEIGHT // 2)) for x in range(shot.width)]
            if row[5] == PAGE_COLOUR and row.count(WHITE) >= 300:
                started = at
            elif line_in_middle(shot):
                lines.append(round(at, 2))

        self.assertIsNotNone(started, "the game did not start")
        self.assertGreater(started, 1.0, "the load was not slow: nothing to show")
        self.assertGreaterEqual(seen, 5, "the screen was not watched throughout the load")
        self.assertEqual(lines, [], "the line showed during the load, at these seconds")


class StartThatNeverComesTest(unittest.TestCase):
    def test_the_line_shows_a_while_after_the_load_without_an_alert(self):
        # The game's code compiles for ever, as on a machine too slow for it.
        server = PageServer(PAGE, in_the_head="<script>WebAssembly.compile = function () {"
                                              " return new Promise(function () {}); };</script>")
        self.addCleanup(server.close)
        browser = Chromium()
        self.addCleanup(browser.close)
        browser.open(server.url)

        self.assertTrue(wait_for(lambda: browser.script("return document.readyState;") == "complete"))
        time.sleep(3)
        self.assertFalse(shows_line(browser), "the line showed while the page might still start")
        self.assertTrue(wait_for(lambda: shows_line(browser), 60), "the line never showed")
        self.assertIsNone(browser.alert_text())
        self.assertFalse(browser.title().startswith("Kriblo - Punktestand: "))


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
