"""Firefox as a phone: headless, its window the phone's size, three device
pixels to a CSS pixel and a touch screen for its only pointer, driven
through its Marionette protocol. A finger is a native touch point of
Firefox's own window (sendNativeTouchPoint, from Marionette's chrome
context), which takes the way a touch screen's does: through Firefox's own
pan and zoom, then to the page as pointer and touch events. Marionette's
own touch actions reach the page as events only, neither zooming nor
scrolling a page, and wait on the page between each two."""

import os
import shutil
import socket
import subprocess
import tempfile

from marionette import Marionette
from phone import HEIGHT, WIDTH, Phone, png_of

PREFERENCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness", "firefox", "user.js")

# A touch screen and no mouse, three device pixels to a CSS pixel.
PHONE_PREFERENCES = {
    "dom.w3c_touch_events.enabled": 1,
    "dom.w3c_touch_events.legacy_apis.enabled": True,
    "dom.maxtouchpoints.testing.value": 5,
    "ui.primaryPointerCapabilities": 1,
    "ui.allPointerCapabilities": 1,
    "layout.css.devPixelsPerPx": "3",
    "toolkit.legacyUserProfileCustomizations.stylesheets": True,
}
# Native touch points of the window, at the screen's device pixels, over
# the page's place in the window.
TOUCH_SCRIPT = """
const utils = window.windowUtils;
const page = gBrowser.selectedBrowser.getBoundingClientRect();
const left = window.mozInnerScreenX + page.left, top = window.mozInnerScreenY + page.top;
const sent = [];
for (const [finger, down, x, y] of arguments[0]) {
    utils.sendNativeTouchPoint(finger, down ? utils.TOUCH_CONTACT : utils.TOUCH_REMOVE,
                               (left + x) * devicePixelRatio, (top + y) * devicePixelRatio, 1, 90, null);
    sent.push(performance.now());
}
return sent;
"""
# Firefox keeps its window at least 450 CSS pixels wide on its own.
NO_SMALLEST_WINDOW = "#main-window, :root { min-width: 0 !important; min-height: 0 !important; }\n"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class FirefoxPhone(Phone):
    density = 3

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="kriblo-phone-")
        port = free_port()
        shutil.copy(PREFERENCES, os.path.join(self.profile, "user.js"))
        with open(os.path.join(self.profile, "user.js"), "a") as preferences:
            for name, value in dict(PHONE_PREFERENCES, **{"marionette.port": port}).items():
                preferences.write("user_pref(%s, %s);\n" % (_js(name), _js(value)))
        os.makedirs(os.path.join(self.profile, "chrome"))
        with open(os.path.join(self.profile, "chrome", "userChrome.css"), "w") as chrome:
            chrome.write(NO_SMALLEST_WINDOW)
        # The headless screen, in device pixels, holds the phone either way round.
        environment = dict(os.environ, MOZ_HEADLESS_WIDTH="2600", MOZ_HEADLESS_HEIGHT="2600",
                           MOZ_REMOTE_SETTINGS_DEVTOOLS="1")
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--kiosk", "--marionette", "--remote-allow-system-access", "--new-instance",
             "--profile", self.profile, "about:blank"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.marionette = Marionette(port)
        self.marionette.command("WebDriver:NewSession", {"capabilities": {}})
        self.turn(WIDTH, HEIGHT)
        self.down = {}

    def close(self):
        try:
            self.marionette.command("WebDriver:DeleteSession")
            self.marionette.close()
        finally:
            self.process.kill()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def navigate(self, page):
        self.marionette.command("WebDriver:Navigate", {"url": page})

    def script(self, text):
        return self.marionette.command("WebDriver:ExecuteScript", {"script": text, "args": []})

    def turn(self, width, height):
        self.marionette.command("WebDriver:SetWindowRect", {"x": 0, "y": 0, "width": width, "height": height})

    def touch_down(self, x, y, finger=0):
        self.touch_up()
        self.touch_add(x, y, finger)

    def touch_add(self, x, y, finger):
        self.down[finger] = (x, y)
        self._touch([(finger, True, x, y)])

    def touch_move(self, x, y, finger=0):
        self.down[finger] = (x, y)
        self._touch([(finger, True, x, y)])

    def touch_up(self):
        self._touch([(finger, False, x, y) for finger, (x, y) in sorted(self.down.items())])
        self.down = {}

    def swipe_path(self, points):
        """One finger down at the first point, moved through the others and
        lifted, each sent without waiting for the one before, as a quick
        thumb does it; answers the seconds from sending the first move to
        sending the last."""
        self.touch_up()
        sent = self._touch([(0, True, x, y) for x, y in points] + [(0, False) + tuple(points[-1])])
        return (sent[-2] - sent[1]) / 1000 if len(points) > 1 else 0.0

    def _touch(self, points):
        """(finger, down, x, y) after (finger, down, x, y), in CSS pixels of
        the page; answers when each was sent, in milliseconds."""
        if not points:
            return []
        self.marionette.command("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.marionette.command("WebDriver:ExecuteScript", {"script": TOUCH_SCRIPT, "args": [points]})
        finally:
            self.marionette.command("Marionette:SetContext", {"value": "content"})

    def screenshot_png(self):
        return png_of(self.marionette.command("WebDriver:TakeScreenshot", {"full": False, "hash": False}))


def _js(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value
