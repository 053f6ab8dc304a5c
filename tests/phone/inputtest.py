"""A finger on an X server's touch screen: the messages of Xorg's
inputtest driver (xf86-input-inputtest-protocol.h), sent over its socket."""

import ctypes
import socket
import time

CLIENT_VERSION, WAIT_FOR_SYNC, TOUCH = 0, 1, 6
TOUCH_BEGIN, TOUCH_UPDATE, TOUCH_END = 18, 19, 20
MAX_VALUATORS = 64
# The touch screen's axes run from 0 to this over the whole screen.
AXIS_MAX = 65535


class Header(ctypes.Structure):
    _fields_ = [("length", ctypes.c_uint32), ("type", ctypes.c_int)]


class Valuators(ctypes.Structure):
    _fields_ = [("has_unaccelerated", ctypes.c_uint32), ("mask", ctypes.c_uint8 * ((MAX_VALUATORS + 7) // 8)),
                ("valuators", ctypes.c_double * MAX_VALUATORS), ("unaccelerated", ctypes.c_double * MAX_VALUATORS)]


class ClientVersion(ctypes.Structure):
    _fields_ = [("header", Header), ("major", ctypes.c_uint16), ("minor", ctypes.c_uint16)]


class Touch(ctypes.Structure):
    _fields_ = [("header", Header), ("touchid", ctypes.c_uint32), ("touch_type", ctypes.c_uint32),
                ("valuators", Valuators)]


class TouchScreen:
    """The touch screen of an Xorg server that is width x height pixels."""

    def __init__(self, socket_path, width, height, timeout=30.0):
        self.width, self.height = width, height
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.sock.connect(socket_path)
                break
            except OSError:
                self.sock.close()
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        version = ClientVersion(Header(ctypes.sizeof(ClientVersion), CLIENT_VERSION), 1, 1)
        self.sock.sendall(bytes(version))
        self._answer()

    def close(self):
        self.sock.close()

    def touch(self, kind, finger, x, y):
        """One finger's begin, update or end at (x, y) in screen pixels;
        returns once the server has handled it."""
        self.touches([(kind, finger, x, y)])

    def touches(self, events):
        """(kind, finger, x, y) after (kind, finger, x, y), each sent without
        waiting for the one before, as a quick finger makes them; answers
        when each was sent, and returns once the server has handled them all."""
        sent = []
        for kind, finger, x, y in events:
            event = Touch(Header(ctypes.sizeof(Touch), TOUCH), finger, kind)
            event.valuators.mask[0] = 0b11
            event.valuators.valuators[0] = x * AXIS_MAX / (self.width - 1)
            event.valuators.valuators[1] = y * AXIS_MAX / (self.height - 1)
            self.sock.sendall(bytes(event))
            sent.append(time.monotonic())
        self.sock.sendall(bytes(Header(ctypes.sizeof(Header), WAIT_FOR_SYNC)))
        self._answer()
        return sent

    def _answer(self):
        header = self.sock.recv(ctypes.sizeof(Header))
        length = Header.from_buffer_copy(header).length
        rest = length - len(header)
        while rest > 0:
            rest -= len(self.sock.recv(rest))
