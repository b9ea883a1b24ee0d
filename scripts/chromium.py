"""Pages in headless Chromium for the tests and scripts: a folder served on
127.0.0.1 at a free port, and Debian's Chromium driven through Selenium
(chromium, chromium-driver, python3-selenium) with a fresh profile and
nothing that would reach the network on its own. Run with /usr/bin/python3,
whose modules are Debian's.

    with served(folder) as url, browser() as driver:
        driver.get(url + "index.html")
        wait_for(driver, "return document.title", timeout=60)
"""
import contextlib
import functools
import http.server
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(folder, port=0):
    """Serves folder on 127.0.0.1 at port (0: a free one); yields its URL,
    ending in /."""
    handler = functools.partial(_QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


CHROMIUM_FLAGS = [
    "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--no-default-browser-check",
    "--lang=en-US",
]
# The page's timers run at their pace whatever the page's visibility, unless
# a test asks for a user's browser.
UNTHROTTLED_FLAGS = ["--disable-background-timer-throttling", "--disable-renderer-backgrounding"]


@contextlib.contextmanager
def browser(width=1280, height=900, scale=1, throttled=False):
    """A headless Chromium under Selenium with a profile of its own, on a
    screen of scale device pixels to the CSS pixel. throttled: a hidden
    page's timers slow down as in a user's browser (chromedriver's own
    flags stop that too, so they are left out)."""
    profile = tempfile.mkdtemp(prefix="wirecube-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    flags = CHROMIUM_FLAGS + ([] if throttled else UNTHROTTLED_FLAGS)
    for flag in flags + ["--window-size=%d,%d" % (width, height), "--force-device-scale-factor=%g" % scale,
                         "--user-data-dir=" + profile]:
        options.add_argument(flag)
    if throttled:
        options.add_experimental_option("excludeSwitches", ["disable-background-timer-throttling"])
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        try:
            driver.quit()
        finally:
            shutil.rmtree(profile, ignore_errors=True)


def wait_for(driver, script, timeout, *args, interval=0.05):
    """Runs script in the page until it returns something true; returns that.
    Raises TimeoutError with the last value after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = driver.execute_script(script, *args)
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("waited %g s for: %s (last: %r)" % (timeout, script, value))
        time.sleep(interval)
