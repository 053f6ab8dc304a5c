"""The page's start as a player meets it on a web server: the page served
over HTTP on the loopback address with the headers a server would send,
and opened in Chromium (through ChromeDriver and its DevTools protocol) or
in Firefox (through its Marionette protocol), each headless with a profile
of its own that asks nothing of the network, and seen in screenshots."""

import base64
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import sys
import threading
import time

from PIL import Image, ImageGrab
from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

# Firefox's remote protocol, as the phone tests speak it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "phone"))
from marionette import Marionette, MarionetteError  # noqa: E402

WIDTH, HEIGHT = 1024, 768
PAGE_COLOUR = (0x4A, 0x6A, 0x8A)
WHITE = (255, 255, 255)
MAROON = (128, 0, 0)

# The page's own first sentences when it cannot start.
CANNOT_START = "Kriblo kann hier nicht starten"
NO_WEBASSEMBLY = "Kriblo kann hier nicht starten: Dieser Browser hat kein WebAssembly, oder es ist abgeschaltet."
CANNOT_COMPILE = ("Kriblo kann hier nicht starten: Dieser Browser kann oder darf das WebAssembly des Spiels "
                  "nicht übersetzen.")
REFUSED = ("Kriblo kann hier nicht starten: Die Sicherheitsrichtlinie des Servers (Content-Security-Policy) "
           "verweigert der Seite, was sie braucht: ")

FIREFOX_PROFILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness", "firefox", "user.js")


def wait_for(condition, timeout=30.0, interval=0.05):
    """Asks again and again until the condition holds or the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(interval)


class PageServer:
    """A web server on the loopback address that serves the page, and
    nothing else, with these headers, and with that put at the start of
    its head."""

    def __init__(self, page, headers=None, in_the_head=""):
        with open(page, "rb") as file:
            body = file.read().replace(b"<head>", b"<head>\n" + in_the_head.encode(), 1)
        extra = dict(headers or {})

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if self.path != "/kriblo.html":
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                for name, value in extra.items():
                    self.send_header(name, value)
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *arguments):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/kriblo.html" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class XServer:
    """An X server of the test's own, for a browser seen as a player sees
    it: its screen read back from outside, whatever the browser is doing."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (
            WIDTH, HEIGHT), "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            letter = os.read(read_end, 1)
            if not letter:
                break
            number += letter
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        if self.display == ":" or not wait_for(self._answers, 30):
            self.close()
            raise RuntimeError("Xvfb did not start")

    def _answers(self):
        try:
            ImageGrab.grab(bbox=(0, 0, 1, 1), xdisplay=self.display)
            return True
        except OSError:
            return False

    def close(self):
        self.process.terminate()
        self.process.wait()

    def grab(self, box):
        """That part of the screen: (left, top, right, bottom)."""
        return ImageGrab.grab(bbox=box, xdisplay=self.display).convert("RGB")


class Chromium:
    """Chromium driven by ChromeDriver, headless or in a window on an X
    server; a navigation returns at once, and an alert stays until it is
    answered."""

    name = "Chromium"

    def __init__(self, arguments=(), display=None):
        self.profile = tempfile.mkdtemp(prefix="kriblo-start-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # As in the other tests: no sandbox as root, and nothing asked of the
        # network: a resolver that finds no host but the loopback address
        # keeps Chromium's own services off it.
        shown = ("--window-position=0,0",) if display else ("--headless=new",)
        for argument in shown + ("--no-sandbox", "--no-first-run", "--disable-background-networking",
                                 "--disable-component-update", "--disable-sync",
                                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                                 "--window-size=%d,%d" % (WIDTH, HEIGHT), "--user-data-dir=" + self.profile,
                                 *arguments):
            options.add_argument(argument)
        options.page_load_strategy = "none"
        options.set_capability("unhandledPromptBehavior", "ignore")
        environment = dict(os.environ, DISPLAY=display) if display else None
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=environment), options=options)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def open(self, url):
        self.driver.get(url)

    def title(self):
        return self.driver.title

    def script(self, text):
        return self.driver.execute_script(text)

    def screenshot(self):
        shot = self.cdp("Page.captureScreenshot", {"format": "png"})
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def alert_text(self):
        """The open alert's text, or None."""
        try:
            return self.driver.switch_to.alert.text
        except NoAlertPresentException:
            return None

    def accept_alert(self):
        self.driver.switch_to.alert.accept()

    def press(self, key):
        ActionChains(self.driver).send_keys(KEYS[key]).perform()


# WebDriver's codes of the keys the game takes.
KEYS = {"ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015", "Space": " "}


class Firefox:
    """Headless Firefox ESR, driven through Marionette: length-prefixed JSON
    over a loopback socket, the port chosen by Firefox and written into the
    profile."""

    name = "Firefox"

    def __init__(self, preferences=None):
        self.profile = tempfile.mkdtemp(prefix="kriblo-start-")
        shutil.copy(FIREFOX_PROFILE, os.path.join(self.profile, "user.js"))
        with open(os.path.join(self.profile, "user.js"), "a") as prefs:
            prefs.write('\nuser_pref("marionette.port", 0);\n')
            for name, value in (preferences or {}).items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        environment = dict(os.environ, MOZ_REMOTE_SETTINGS_DEVTOOLS="1")
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--marionette", "--no-remote", "--new-instance", "--profile", self.profile,
             "about:blank"], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = wait_for(self._marionette_port, 60)
        if not port:
            self.close()
            raise RuntimeError("Firefox opened no Marionette port")
        self.marionette = Marionette(port)
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
            "pageLoadStrategy": "none", "unhandledPromptBehavior": "ignore"}}})
        self.command("WebDriver:SetWindowRect", {"width": WIDTH, "height": HEIGHT})

    def _marionette_port(self):
        try:
            with open(os.path.join(self.profile, "MarionetteActivePort")) as file:
                return int(file.read().strip())
        except (OSError, ValueError):
            return None

    def close(self):
        if getattr(self, "marionette", None):
            try:
                self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
            except (OSError, MarionetteError):
                pass
            self.marionette.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def command(self, name, parameters=None):
        return self.marionette.command(name, parameters)

    def open(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def title(self):
        return self.command("WebDriver:GetTitle")

    def script(self, text):
        return self.command("WebDriver:ExecuteScript", {"script": text, "args": []})

    def screenshot(self):
        shot = self.command("WebDriver:TakeScreenshot", {"full": False})
        return Image.open(io.BytesIO(base64.b64decode(shot))).convert("RGB")

    def alert_text(self):
        try:
            return self.command("WebDriver:GetAlertText")
        except MarionetteError:
            return None

    def accept_alert(self):
        self.command("WebDriver:AcceptAlert")

    def press(self, key):
        code = KEYS[key]
        self.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": code}, {"type": "keyUp", "value": code}]}]})
        self.command("WebDriver:ReleaseActions")


def rect(browser, element):
    """Where an element lies in the viewport, in CSS pixels; None if it is not there."""
    return browser.script("const e = document.getElementById('%s'); if (!e) return null;"
                          "const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];"
                          % element)


def shows_line(browser):
    """The line "Kriblo kann hier nicht starten." drawn where the page puts
    it: its box laid out, and within it text in any colour on any ground,
    styled or not."""
    box = rect(browser, "no-game")
    if not box or box[2] < 100 or box[3] < 10:
        return False
    shot = browser.screenshot()
    left, top = max(0, int(box[0])), max(0, int(box[1]))
    right, bottom = min(shot.width, int(box[0] + box[2])), min(shot.height, int(box[1] + box[3]))
    if right - left < 100 or bottom - top < 10:
        return False
    area = shot.crop((left, top, right, bottom))
    ground = max(area.getcolors(area.width * area.height))[1]
    ink = sum(count for count, colour in area.getcolors(area.width * area.height)
              if sum(abs(a - b) for a, b in zip(colour, ground)) > 150)
    return ink > 50


def line_in_middle(strip):
    """The line as a player sees it where the page puts it, across the
    middle of a strip of the screen 25 pixels high: bright text on the
    page's colour, about as wide as the line, centred. Neither a blank
    white page nor the play area, wider and all white, is the line."""
    left, right, bright = strip.width, -1, 0
    for y in range(strip.height):
        for x in range(strip.width):
            if sum(strip.getpixel((x, y))) < sum(PAGE_COLOUR) + 120:
                continue
            bright += 1
            left, right = min(left, x), max(right, x)
    width = right - left
    return (bright > 100 and 150 < width < 350 and bright < 0.6 * width * strip.height
            and abs((left + right) // 2 - strip.width // 2) < 10)


class PlayArea:
    """The play area in a screenshot, where the page has put it."""

    def __init__(self, browser):
        box = rect(browser, "picture")
        self.box = box
        self.shot = browser.screenshot()

    def shown(self):
        """Placed on the page at about the game's size, and its corners white."""
        if not self.box or min(self.box[2], self.box[3]) < 300:
            return False
        left, top, width, height = (int(v) for v in self.box)
        corners = ((left + 2, top + 2), (left + width - 3, top + 2), (left + 2, top + height - 3),
                   (left + width - 3, top + height - 3))
        return all(self.shot.getpixel(corner) == WHITE for corner in corners)

    def head(self):
        """The middle of the maroon head in the game's pixels, or None."""
        if not self.shown():
            return None
        left, top, width, height = (int(v) for v in self.box)
        found = [(x, y) for y in range(0, height, 2) for x in range(0, width, 2)
                 if self.shot.getpixel((left + x, top + y)) == MAROON]
        if not found:
            return None
        return (sum(x for x, _ in found) / len(found), sum(y for _, y in found) / len(found))
