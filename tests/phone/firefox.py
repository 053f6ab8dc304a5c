"""Firefox as a phone: headless, its window the phone's size, three device
pixels to a CSS pixel and a touch screen for its only pointer, driven
through its Marionette protocol with pointer actions of type touch, which
reach the page as touch events."""

import os
import shutil
import socket
import subprocess
import tempfile
import time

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
            ["firefox-esr", "--headless", "--kiosk", "--marionette", "--new-instance", "--profile", self.profile,
             "about:blank"], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.marionette = Marionette(port)
        self.marionette.command("WebDriver:NewSession", {"capabilities": {}})
        self.turn(WIDTH, HEIGHT)
        self.down = set()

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
        self.down.add(finger)
        self._act(finger, [_move(x, y), {"type": "pointerDown", "button": 0}])

    def touch_move(self, x, y, finger=0):
        self._act(finger, [_move(x, y)])

    def touch_up(self):
        for finger in sorted(self.down):
            self._act(finger, [{"type": "pointerUp", "button": 0}])
        self.down = set()

    def swipe_path(self, points):
        """One finger down at the first point, moved through the others and
        lifted, in one command, as quick as Marionette goes; answers the
        seconds the command took, the most the moves can have taken."""
        self.touch_up()
        started = time.monotonic()
        self._act(0, [_move(*points[0]), {"type": "pointerDown", "button": 0}] + [_move(*p) for p in points[1:]]
                  + [{"type": "pointerUp", "button": 0}])
        return time.monotonic() - started

    def _act(self, finger, actions):
        self.marionette.command("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "finger%d" % finger, "parameters": {"pointerType": "touch"},
             "actions": actions}]})

    def screenshot_png(self):
        return png_of(self.marionette.command("WebDriver:TakeScreenshot", {"full": False, "hash": False}))


def _move(x, y):
    return {"type": "pointerMove", "x": int(round(x)), "y": int(round(y)), "duration": 0}


def _js(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value
