"""Firefox's remote protocol, Marionette, as far as the phone tests use it:
length-prefixed JSON over a loopback TCP port, one command at a time."""

import json
import socket
import time


class MarionetteError(RuntimeError):
    pass


class Marionette:
    def __init__(self, port, timeout=60.0):
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=timeout)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
        self.buffer = b""
        self.message_id = 0
        self._receive()  # Firefox's greeting

    def close(self):
        self.sock.close()

    def command(self, name, parameters=None):
        self.message_id += 1
        text = json.dumps([0, self.message_id, name, parameters or {}]).encode()
        self.sock.sendall(str(len(text)).encode() + b":" + text)
        while True:
            answer = self._receive()
            if answer[0] == 1 and answer[1] == self.message_id:
                break
        if answer[2]:
            raise MarionetteError("%s: %s" % (name, answer[2]))
        result = answer[3]
        return result.get("value", result) if isinstance(result, dict) else result

    def _receive(self):
        while b":" not in self.buffer:
            self._read()
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            self._read()
            length, rest = self.buffer.split(b":", 1)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def _read(self):
        data = self.sock.recv(65536)
        if not data:
            raise MarionetteError("Firefox closed the connection")
        self.buffer += data
