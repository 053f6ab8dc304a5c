"""WebKit as a phone, as near as this machine lets it be one: WebKitGTK's
MiniBrowser, driven through WebKitWebDriver, on an Xorg server of its own
whose screen is a touch screen fed through Xorg's inputtest driver. WebKit
then gives the page real touch events, several fingers, and its own pinch
and scroll. Xorg runs only as root, and its touch socket takes one client
per server start, so one server serves a whole run of the tests."""

import os
import subprocess
import tempfile

from selenium import webdriver

from inputtest import TOUCH_BEGIN, TOUCH_END, TOUCH_UPDATE, TouchScreen
from phone import Phone

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
SCREEN = (1024, 768)

XORG_CONFIG = """
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 64000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "%(width)dx%(height)d"
        Virtual %(width)d %(height)d
    EndSubSection
EndSection
Section "InputDevice"
    Identifier "touch"
    Driver "inputtest"
    Option "DeviceType" "Touch"
    Option "SocketPath" "%(socket)s"
    Option "TouchCount" "5"
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
    InputDevice "touch"
EndSection
"""


def why_not_here():
    """Why WebKit cannot be touched here, or None."""
    if os.geteuid() != 0:
        return "touch in WebKit needs an Xorg server with a touch screen, which starts only as root"
    return None


class TouchScreenServer:
    """An Xorg server whose screen is a touch screen, for one run of the tests."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="kriblo-xorg-")
        socket_path = os.path.join(self.folder, "touch")
        config = os.path.join(self.folder, "xorg.conf")
        with open(config, "w") as out:
            out.write(XORG_CONFIG % {"width": SCREEN[0], "height": SCREEN[1], "socket": socket_path})
        number = next(n for n in range(70, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
        self.display = ":%d" % number
        self.process = subprocess.Popen(
            ["Xorg", self.display, "-config", config, "-noreset", "-nolisten", "tcp",
             "-logfile", os.path.join(self.folder, "Xorg.log")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.touch_screen = TouchScreen(socket_path, *SCREEN)

    def close(self):
        self.touch_screen.close()
        self.process.terminate()
        self.process.wait()


class WebKitPhone(Phone):
    density = 1

    def __init__(self, server):
        self.server = server
        self.screen = server.touch_screen
        os.environ["DISPLAY"] = server.display
        # WebKit's sandbox cannot start as root in a container or a chroot.
        os.environ["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
        self.fingers = {}
        self.corner = (0, 0)

    def close(self):
        self.touch_up()
        self.driver.quit()

    def navigate(self, page):
        self.driver.get(page)
        # Where the viewport's corner lies on the screen: below the browser's bar.
        self.corner = self.script("return [screenX + outerWidth - innerWidth, screenY + outerHeight - innerHeight];")

    def script(self, text):
        return self.driver.execute_script(text)

    def touch_down(self, x, y, finger=0):
        self.touch_up()
        self.touch_add(x, y, finger)

    def touch_add(self, x, y, finger):
        self.fingers[finger] = (x, y)
        self._touch(TOUCH_BEGIN, finger, x, y)

    def touch_move(self, x, y, finger=0):
        self.fingers[finger] = (x, y)
        self._touch(TOUCH_UPDATE, finger, x, y)

    def touch_up(self):
        for finger, (x, y) in sorted(self.fingers.items()):
            self._touch(TOUCH_END, finger, x, y)
        self.fingers = {}

    def swipe_path(self, points):
        """One finger down at the first point, moved through the others and
        lifted, each sent without waiting for the one before, as a quick
        thumb does it; answers the seconds from sending the first move to
        sending the last."""
        self.touch_up()
        kinds = [TOUCH_BEGIN] + [TOUCH_UPDATE] * (len(points) - 1) + [TOUCH_END]
        sent = self.screen.touches([(kind, 0, self.corner[0] + x, self.corner[1] + y)
                                    for kind, (x, y) in zip(kinds, points + points[-1:])])
        return sent[-2] - sent[1] if len(points) > 1 else 0.0

    def _touch(self, kind, finger, x, y):
        self.screen.touch(kind, finger, self.corner[0] + x, self.corner[1] + y)

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()
