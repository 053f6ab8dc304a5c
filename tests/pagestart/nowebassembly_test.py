"""Without WebAssembly the page says so in its own words first: the alert's
first sentence, in the page's German, names what is missing, and the
browser's words follow. Chromium without its compilers and Firefox with
WebAssembly turned off have none, as some locked-down browsers.

    /usr/bin/python3 nowebassembly_test.py PAGE [unittest arguments]
"""

import sys
import unittest

from pagestart import NO_WEBASSEMBLY, Chromium, Firefox, shows_line, wait_for

PAGE = None


class WithoutWebAssembly:
    """The test, for each browser's own class below."""

    def test_the_alert_names_webassembly_as_missing_and_the_line_shows(self):
        browser = self.start()
        self.addCleanup(browser.close)
        browser.open("file://" + PAGE)

        alert = wait_for(browser.alert_text, 60)
        self.assertIsNotNone(alert, "no alert")
        first, _, words = alert.partition("\n\n")
        self.assertEqual(first, NO_WEBASSEMBLY)
        self.assertIn("WebAssembly", words, "the browser's words are missing")
        browser.accept_alert()
        self.assertTrue(wait_for(lambda: shows_line(browser), 30), "the line is not shown")


class WithoutWebAssemblyInChromium(WithoutWebAssembly, unittest.TestCase):
    def start(self):
        return Chromium(["--js-flags=--jitless"])


class WithoutWebAssemblyInFirefox(WithoutWebAssembly, unittest.TestCase):
    def start(self):
        return Firefox({"javascript.options.wasm": False})


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
