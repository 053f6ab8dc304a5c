"""The page on a phone, as its player meets it: a browser with a phone's
metrics and a touch screen, touched with the engine's own touch events and
seen in screenshots of the screen's own pixels. Each engine is driven its
own way (chromium.py, firefox.py, webkit.py); this is what they share."""

import base64
import io
import time

from PIL import Image

# A phone of today: 390 x 844 CSS pixels.
WIDTH, HEIGHT = 390, 844

MAROON = (128, 0, 0)
WHITE = (255, 255, 255)
# The title bar's colour, around the caption's glyphs.
TITLE_BAR = (0x2c, 0x46, 0x60)
# Seconds between a hand's moves. WebKitGTK's own pinch does not follow
# fingers that move within a few milliseconds of each other, and its own
# scroll takes such a swipe from a long page that cancels its touches.
HAND_PACE = 0.03
# A page without the game's protection: nothing but a long page to scroll and zoom.
UNPROTECTED_PAGE = ("data:text/html,<!DOCTYPE html><meta name='viewport' content='width=device-width, "
                    "initial-scale=1'><title>plain</title><body style='margin:0'>"
                    "<div style='height:3000px;background:linear-gradient(red,blue)'></div>")


def wait_for(condition, timeout=30.0):
    """Asks again and again until the condition holds or the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.05)


class Phone:
    """A browser as a phone, with a page loaded. An engine gives script(),
    the fingers' events and screenshot_png(); density is its device pixels
    per CSS pixel."""

    density = 1

    def load(self, page, game=True):
        """Loads the page and, for the game's, waits until it has started."""
        self.navigate(page)
        if game and not wait_for(lambda: (self.title() or "").startswith("Kriblo - Punktestand: ")):
            raise RuntimeError("the game did not start: %r" % self.title())

    def title(self):
        return self.script("return document.title;")

    def rect(self, element):
        """Where an element lies in the viewport, in CSS pixels."""
        box = self.script("const r = document.getElementById('%s').getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height];" % element)
        return dict(zip(("left", "top", "width", "height"), box))

    def viewport(self):
        """The viewport's size as the player sees it, its zoom and its scroll."""
        width, height, scale, x, y = self.script(
            "const v = window.visualViewport; return [document.documentElement.clientWidth,"
            " document.documentElement.clientHeight, v.scale, window.scrollX, window.scrollY];")
        return {"width": width, "height": height, "scale": scale, "scrollX": x, "scrollY": y}

    # A finger on the screen, as a touch screen gives it: touch_down,
    # touch_add and touch_move keep it down, touch_up lifts every finger;
    # swipe_path is a finger's whole way at once, as quick as the engine
    # lets it go.
    def tap(self, x, y):
        """Lifted as soon as it touched, as a tap must be within 300 ms however busy the machine."""
        self.swipe_path([(x, y)])

    def swipe(self, x, y, dx, dy, steps=4):
        """A finger put down and moved at a hand's pace, still down at the end."""
        self.touch_down(x, y)
        for step in range(1, steps + 1):
            time.sleep(HAND_PACE)
            self.touch_move(x + dx * step / steps, y + dy * step / steps)

    def pinch(self, x, y):
        """Two fingers put down near (x, y) and spread apart sideways and
        down, then lifted at a hand's pace: the first finger goes 75 CSS
        pixels left."""
        self.touch_down(x - 10, y)
        time.sleep(HAND_PACE)
        self.touch_add(x + 10, y, 1)
        for step in range(1, 6):
            time.sleep(HAND_PACE)
            self.touch_move(x - 10 - 15 * step, y + 5 * step, 0)
            self.touch_move(x + 10 + 15 * step, y + 5 * step, 1)
        time.sleep(HAND_PACE)
        self.touch_up()

    def screenshot(self):
        """The screen's own pixels, as many as the phone's display has."""
        return Image.open(io.BytesIO(self.screenshot_png())).convert("RGB")


def png_of(base64_text):
    return base64.b64decode(base64_text)


class PlayArea:
    """The play area in a screenshot, in the game's pixels: 400 x 400 of
    them over as many of the screen's as its size on the page comes to."""

    def __init__(self, phone, picture=None):
        box = phone.rect("picture")
        self.picture = picture or phone.screenshot()
        density = phone.density
        self.left = round(box["left"] * density)
        self.top = round(box["top"] * density)
        self.width = round(box["width"] * density)
        self.height = round(box["height"] * density)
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
        # Every third of the game's pixels finds the 11 across of a head.
        step = max(1, int(3 * self.scale))
        found = [(x, y) for y in range(0, area.height, step) for x in range(0, area.width, step)
                 if pixels[x, y] == MAROON]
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
