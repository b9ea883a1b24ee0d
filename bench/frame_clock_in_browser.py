#!/usr/bin/python3
"""frame_clock run by a browser's own engine: the page frame_clock_page.html
of a WebAssembly build with -DWIRECUBE_BENCH=ON, loaded in a fresh browser
of the engine named, its figures printed as frame_clock prints them. The
page is served cross-origin isolated, which gives it the browser's finest
clock (a few microseconds, where a plain page's is rounded to 0.1 ms or
more); FRAMES frames per figure keep even a coarse clock's rounding small.

    bench/frame_clock_in_browser.py ENGINE WEB_BUILD_DIR [ROUNDS [FRAMES]]

ENGINE is chromium, firefox or webkit. Run with /usr/bin/python3.
"""
import functools
import http.server
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "platform", "web", "tests"))
import engines  # noqa: E402
import chromium  # noqa: E402  (on the path that engines gives)
import processes  # noqa: E402  (beside this file)

# Done once the last axis's line is out.
OUTPUT = ("var o = document.getElementById('output');"
          "return o && /^ZYX /m.test(o.value) ? o.value : null")


class _Isolated(chromium._QuietHandler):
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


def _user_processes():
    """The processes now running, kernel threads (kthreadd's) left out."""
    return {pid for pid, parent in processes.parents().items() if pid != 2 and parent != 2}


def _wait_until_gone(before, timeout=30):
    """Waits until every process started since before has ended: a browser's
    helpers outlive its driver by a few seconds, and would take CPU from the
    next figure measured."""
    deadline = time.monotonic() + timeout
    while _user_processes() - before - {os.getpid()} and time.monotonic() < deadline:
        time.sleep(0.2)


def main():
    if not 3 <= len(sys.argv) <= 5:
        sys.exit(__doc__.strip().split("\n\n")[1].strip())
    engine_name, build = sys.argv[1], sys.argv[2]
    rounds = sys.argv[3] if len(sys.argv) > 3 else "15"
    frames = sys.argv[4] if len(sys.argv) > 4 else "1000"
    folder = os.path.join(build, "bench")
    if not os.path.exists(os.path.join(folder, "frame_clock_page.html")):
        sys.exit("no frame_clock_page.html in %s: build the frame_clock_page target" % folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(_Isolated, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    before = _user_processes()
    try:
        with engines.launch(engine_name) as engine:
            engine.open("http://127.0.0.1:%d/frame_clock_page.html?%s&%s" % (server.server_address[1], rounds, frames))
            # The program holds the page's thread while it runs: a poll
            # waits for it, and costs the figures nothing.
            deadline = time.monotonic() + 600
            output = None
            while not output:
                if time.monotonic() > deadline:
                    sys.exit("%s: frame_clock_page gave no figures in 600 s" % engine_name)
                time.sleep(0.5)
                output = engine.run(OUTPUT)
            print(output.rstrip("\n"))
    finally:
        server.shutdown()
        server.server_close()
        _wait_until_gone(before)


if __name__ == "__main__":
    main()
