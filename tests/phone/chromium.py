"""Chromium as a phone: its DevTools protocol, through ChromeDriver, gives
it a phone's metrics and a touch screen, and real touch events."""

import json
import shutil
import tempfile
import time
import urllib.request

import websocket

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from phone import HEIGHT, WIDTH, Phone, png_of


class ChromiumPhone(Phone):
    density = 3

    def __init__(self):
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
            "width": WIDTH, "height": HEIGHT, "pixelRatio": self.density, "mobile": True, "touch": True}})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.fingers = {}

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def navigate(self, page):
        self.driver.get(page)

    def script(self, text):
        return self.driver.execute_script(text)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def turn(self, width, height):
        """Turns the phone, or gives it another size, so that its viewport is that large."""
        landscape = width > height
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": self.density, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                                  "angle": 90 if landscape else 0}})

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

    def _dispatch(self, kind):
        points = [{"x": x, "y": y, "id": finger} for finger, (x, y) in self.fingers.items()]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def swipe_path(self, points):
        """One finger down at the first point, moved through the others and
        lifted, as a quick thumb does it; answers the seconds from sending
        the first move to sending the last. The events go straight to the
        page's DevTools socket, each sent without waiting for the one before
        to be answered, not through ChromeDriver, which takes tens of
        milliseconds a command."""
        address = self.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen("http://%s/json" % address) as answer:
            target = next(t for t in json.load(answer) if t["type"] == "page")
        socket = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True)
        kinds = ["touchStart"] + ["touchMove"] * (len(points) - 1) + ["touchEnd"]
        sent = []
        try:
            for number, (kind, point) in enumerate(zip(kinds, points + [None]), 1):
                touches = [{"x": point[0], "y": point[1], "id": 0}] if point else []
                socket.send(json.dumps({"id": number, "method": "Input.dispatchTouchEvent",
                                        "params": {"type": kind, "touchPoints": touches}}))
                sent.append(time.monotonic())
            while json.loads(socket.recv()).get("id") != len(kinds):
                pass
        finally:
            socket.close()
        self.fingers = {}
        return sent[-2] - sent[1] if len(points) > 1 else 0.0

    def screenshot_png(self):
        return png_of(self.cdp("Page.captureScreenshot", {"format": "png", "optimizeForSpeed": True})["data"])
