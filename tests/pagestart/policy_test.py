"""The server's policy that the README names, sent as a header by a web
server on the loopback address: under it the page plays, in Chromium and
in Firefox; and with each of its parts left out the page says that the
game cannot start, never leaving the player a silent white page.

    /usr/bin/python3 policy_test.py PAGE README [unittest arguments]
"""

import sys
import time
import unittest

from pagestart import (CANNOT_COMPILE, REFUSED, Chromium, Firefox, PageServer, PlayArea, shows_line, wait_for)

PAGE = None
README = None
POLICY_HEADER = "Content-Security-Policy: "
# What the snake needs to move on from where a key turned it.
STEPS_SEEN = 30


def readme_policy():
    """The policy the README asks of a web server, as its parts."""
    with open(README, encoding="utf-8") as readme:
        for line in readme:
            if line.startswith(POLICY_HEADER):
                return [part.strip() for part in line[len(POLICY_HEADER):].split(";") if part.strip()]
    raise AssertionError("the README names no " + POLICY_HEADER.strip())


def without(policy, part):
    """The policy with one directive, or one source of a directive, left out."""
    if part in policy:
        return [directive for directive in policy if directive != part]
    return [" ".join(word for word in directive.split() if word != part) for directive in policy]


# What the page does with each part the page needs left out of the policy.
# Without scripts no alert can come; the line alone says it. Without its
# icon the game plays, only without the icon in the tab.
PLAYS, LINE_ONLY = "plays", "line only"
LEFT_OUT = {
    "script-src 'unsafe-inline' 'wasm-unsafe-eval'": LINE_ONLY,
    "'wasm-unsafe-eval'": CANNOT_COMPILE,
    "style-src 'unsafe-inline'": REFUSED + "style-src",
    "img-src data:": PLAYS,
}


class PolicyTest:
    """The tests, for each browser's own class below."""

    def open(self, policy):
        server = PageServer(PAGE, {"Content-Security-Policy": "; ".join(policy)})
        self.addCleanup(server.close)
        browser = self.Browser()
        self.addCleanup(browser.close)
        browser.open(server.url)
        return browser

    def assert_plays(self, browser):
        self.assertTrue(wait_for(lambda: PlayArea(browser).head(), 60), "no snake on a white play area")
        self.assertIsNone(browser.alert_text())
        before = wait_for(lambda: PlayArea(browser).head())
        # The snake starts downwards; to the right it goes only by the key.
        browser.press("ArrowRight")
        moved = wait_for(lambda: (PlayArea(browser).head() or before)[0] > before[0] + STEPS_SEEN, 30)
        self.assertTrue(moved, "the snake did not turn right")
        self.assertTrue(browser.title().startswith("Kriblo - Punktestand: "))
        self.assertFalse(shows_line(browser))

    def assert_says_it_cannot_start(self, browser, sentence):
        alert = wait_for(browser.alert_text, 60)
        self.assertIsNotNone(alert, "no alert")
        first, _, words = alert.partition("\n\n")
        self.assertTrue(first.startswith(sentence), alert)
        self.assertNotEqual(words.strip(), "", "the browser's words are missing")
        browser.accept_alert()
        self.assertTrue(wait_for(lambda: shows_line(browser), 30), "the line is not shown")
        self.assertFalse(browser.title().startswith("Kriblo - Punktestand: "), "the game started")

    def test_the_readmes_policy_sent_as_a_header_lets_the_game_play(self):
        self.assert_plays(self.open(readme_policy()))

    def test_each_part_of_the_policy_left_out_leaves_no_silent_white_page(self):
        policy = readme_policy()
        # Every part the page needs has a row, and every row is a part.
        for directive in policy:
            if not directive.startswith("default-src"):
                self.assertIn(directive, LEFT_OUT)
        for part in LEFT_OUT:
            self.assertTrue(part in policy or any(part in directive.split() for directive in policy), part)
        for part, outcome in LEFT_OUT.items():
            with self.subTest(left_out=part):
                browser = self.open(without(policy, part))
                if outcome == PLAYS:
                    self.assert_plays(browser)
                elif outcome == LINE_ONLY:
                    self.assertTrue(wait_for(lambda: shows_line(browser), 60), "the line is not shown")
                    # No script may run, so nothing can come later either.
                    time.sleep(2)
                    self.assertIsNone(browser.alert_text())
                else:
                    self.assert_says_it_cannot_start(browser, outcome)
                self.doCleanups()


class PolicyInChromium(PolicyTest, unittest.TestCase):
    Browser = Chromium


class PolicyInFirefox(PolicyTest, unittest.TestCase):
    Browser = Firefox


if __name__ == "__main__":
    PAGE, README = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
