"""The page on a phone, as its player meets it: Chromium with a phone's
metrics and a touch screen, driven through its DevTools protocol on the
loopback address, touched with real touch events and seen in screenshots
of the screen's own pixels."""

import base64
import io
import math
import shutil
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# A phone of today: 390 x 844 CSS pixels, three device pixels to each.
WIDTH, HEIGHT, DENSITY = 390, 844, 3

MAROON = (128, 0, 0)
WHITE = (255, 255, 255)


# How long a wait for what the page shows may take before it fails: long
# enough for a busy machine, since a wait that passes ends early.
SHOW_TIMEOUT = 30.0
# Long enough for a game to run from its start into the bottom wall, and
# for a busy machine to bring up the browser and the page.
CROSSING_TIMEOUT = 90.0


def wait_for(condition, timeout=SHOW_TIMEOUT):
    """Asks again and again until the condition holds or the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.05)


class Phone:
    """Chromium as a phone with the page loaded and the game started."""

    def __init__(self, page):
        self.profile = tempfile.mkdtemp(prefix="kriblo-phone-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # As in the desktop tests: no sandbox as root, and nothing asked of
        # the network; a resolver that finds no host keeps Chromium's own
        # services off it.
        for argument in ("--headless=new", "--no-sandbox", "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--host-resolver-rules=MAP * ~NOTFOUND",
                         "--user-data-dir=" + self.profile):
            options.add_argument(argument)
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": WIDTH, "height": HEIGHT, "pixelRatio": DENSITY, "mobile": True, "touch": True}})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.get("file://" + page)
        if not wait_for(lambda: self.title().startswith("Kriblo - Punktestand: "), CROSSING_TIMEOUT):
            raise RuntimeError("the game did not start: " + self.title())

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def script(self, text):
        return self.driver.execute_script(text)

    def title(self):
        return self.driver.title

    def turn(self, width, height):
        """Turns the phone so that its viewport is that large."""
        landscape = width > height
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": DENSITY, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                                  "angle": 90 if landscape else 0}})

    def rect(self, element):
        """Where an element lies in the viewport, in CSS pixels."""
        box = self.script("const r = document.getElementById('%s').getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height];" % element)
        return dict(zip(("left", "top", "width", "height"), box))

    def viewport(self):
        """The viewport's size as the player sees it, and its zoom."""
        width, height, scale, x, y = self.script(
            "const v = window.visualViewport; return [v.width, v.height, v.scale, window.scrollX, window.scrollY];")
        return {"width": width, "height": height, "scale": scale, "scrollX": x, "scrollY": y}

    # A finger on the screen: real touch events, as a touch screen gives.
    def touch_down(self, x, y, finger=0):
        self.fingers = {finger: (x, y)}
        self._dispatch("touchStart")

    def touch_add(self, x, y, finger):
        self.fingers[finger] = (x, y)
        self._dispatch("touchStart")

    def touch_move(self, x, y, finger=0):
        self.fingers[finger] = (x, y)
        self._dispatch("touchMove")

    def touch_up(self):
        self.fingers = {}
        self._dispatch("touchEnd")

    def tap(self, x, y):
        self.touch_down(x, y)
        self.touch_up()

    def swipe(self, x, y, dx, dy, steps=4):
        """A finger put down and moved, still down at the end."""
        self.touch_down(x, y)
        for step in range(1, steps + 1):
            self.touch_move(x + dx * step / steps, y + dy * step / steps)

    def _dispatch(self, kind):
        # The finger keeps a time of its own, a frame of 16 ms from one touch
        # to the next from when it was put down, as a real finger's would be:
        # a busy machine may take longer than a tap lasts to send them.
        self.finger_time = time.time() if kind == "touchStart" and len(self.fingers) == 1 else self.finger_time + 0.016
        points = [{"x": x, "y": y, "id": finger} for finger, (x, y) in self.fingers.items()]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points, "timestamp": self.finger_time})

    def screenshot(self, clip=None):
        """The screen's own pixels, as many as the phone's display has; only
        those under the clip, a part of the viewport in CSS pixels, if given."""
        parameters = {"format": "png", "optimizeForSpeed": True}
        if clip:
            parameters["clip"] = dict(clip, scale=1)
        shot = self.cdp("Page.captureScreenshot", parameters)
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")


class PlayArea:
    """The play area in a screenshot, in the game's pixels: 400 x 400 of
    them over as many of the screen's as its size on the page comes to."""

    def __init__(self, phone):
        box = phone.rect("picture")
        # Only the play area is captured, out to whole CSS pixels: the whole
        # of a phone's screen takes seconds to capture on a busy machine,
        # longer than the snake takes to cross the play area.
        left, top = math.floor(box["left"]), math.floor(box["top"])
        right, bottom = math.ceil(box["left"] + box["width"]), math.ceil(box["top"] + box["height"])
        self.picture = phone.screenshot({"x": left, "y": top, "width": right - left, "height": bottom - top})
        self.left = round((box["left"] - left) * DENSITY)
        self.top = round((box["top"] - top) * DENSITY)
        self.width = round(box["width"] * DENSITY)
        self.height = round(box["height"] * DENSITY)
        self.scale = self.width / 400

    def pixel(self, x, y):
        """The screen pixel under the game's pixel (x, y)."""
        return self.picture.getpixel((self.left + int((x + 0.5) * self.scale), self.top + int((y + 0.5) * self.scale)))

    def bottom_row(self, x):
        """The screen's pixel in the play area's last row, under the game's column x."""
        return self.picture.getpixel((self.left + int((x + 0.5) * self.scale), self.top + self.height - 1))

    def head(self):
        """The middle of the maroon head, in the game's pixels, or None."""
        area = self.picture.crop((self.left, self.top, self.left + self.width, self.top + self.height))
        pixels = area.load()
        found = [(x, y) for y in range(0, area.height, 2) for x in range(0, area.width, 2) if pixels[x, y] == MAROON]
        if not found:
            return None
        return (sum(x for x, _ in found) / len(found) / self.scale, sum(y for _, y in found) / len(found) / self.scale)

    def shows_crash_text(self):
        """The crash message's smoothed glyphs: greys on the white cells at (100, 100)."""
        greys = 0
        for y in range(100, 116):
            for x in range(100, 330):
                r, g, b = self.pixel(x, y)
                greys += r == g == b and 0 < r < 255
        return greys > 30
