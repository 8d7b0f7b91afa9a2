#!/usr/bin/python3
"""Loopback HTTP server for the online tests.

Prints "PORT <n>" once listening on 127.0.0.1. GET /v/<name> serves a version-file variant; every POST is
answered and reported on stdout as "POST <path> <hex of the body>". Paths under /fail answer 500, under
/slow after a pause, GET /v/chunked 256 MiB without a length (reporting how much got through), under /cut with a reply that declares 1000 bytes and stops after four, under /huge with
200 KiB. GET /v/cut is the cut version file. Ends when its standard input closes, or after five minutes at most.
"""
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

VERSIONS = {
    "/v/lf": (200, b"4.08\n"),
    "/v/crlf": (200, b"4.08\r\n"),
    "/v/none": (200, b"4.08"),
    "/v/newer": (200, "4.09\nإصدارة جديدة فيها تحسينات\n".encode("cp1256")),
    "/v/older": (200, b"4.07\n"),
    "/v/longer": (200, b"4.080\n"),
    "/v/empty": (200, b""),
    "/v/lf-only": (200, b"\n"),
    "/v/words": (200, b"<html>moved</html>\n"),
    "/v/missing": (404, b"4.09\nNot here\n"),
    "/v/huge": (200, b"4.09\n" + b"x" * (100 * 1024)),
}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def cut_answer(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "1000")
        self.end_headers()
        self.wfile.write(b"4.0\n")
        self.wfile.flush()
        self.close_connection = True

    def chunked_answer(self, total):
        """`total` bytes in 64 KiB chunks, without a length; prints "SENT <path> <bytes>" with what got through
        before the client stopped reading or the reply ended."""
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        chunk = b"x" * (64 * 1024)
        sent = 0
        try:
            while sent < total:
                self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
                sent += len(chunk)
            self.wfile.write(b"0\r\n\r\n")
        except OSError:
            pass
        print("SENT %s %d" % (self.path, sent), flush=True)
        self.close_connection = True

    def do_GET(self):
        if self.path == "/v/chunked":
            self.chunked_answer(256 * 1024 * 1024)
            return
        if self.path == "/v/cut":
            self.cut_answer()
            return
        if self.path == "/v/silent":
            time.sleep(20)  # never answers within any test's time-out
            return
        status, body = VERSIONS.get(self.path, (404, b"no such variant\n"))
        self.answer(status, body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        kind = self.headers.get("Content-Type", "")
        print("POST %s %s %s" % (self.path, kind.replace(" ", ""), body.hex()), flush=True)
        if self.path.startswith("/slow"):
            time.sleep(3)
        if self.path.startswith("/cut"):
            self.cut_answer()
            return
        if self.path.startswith("/huge"):
            self.answer(200, b"OK\n" + b"x" * (200 * 1024))
            return
        self.answer(500 if self.path.startswith("/fail") else 200, b"OK\n")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    watcher = threading.Thread(target=sys.stdin.read, daemon=True)
    watcher.start()
    watcher.join(300)
    server.shutdown()


if __name__ == "__main__":
    main()
