"""The three browser engines the page is tested in, behind one interface, so
that one set of cases runs in each: Chromium (Selenium and chromedriver),
Firefox (puppeteer-core over WebDriver BiDi, through firefox_driver.mjs) and
WebKitGTK (Selenium and WebKitWebDriver, MiniBrowser on a virtual display).

    with launch("firefox", ratio=1.25) as engine:
        engine.open(url)
        engine.run("return document.title")

Coordinates are CSS pixels of the viewport; screenshots are the viewport's
device pixels. An engine launched with touch clicks and drags with a finger
where its driver can (Chromium, as a phone under its emulation; Firefox);
WebKitWebDriver delivers a touch action as the mouse's, so WebKitGTK goes
on with the mouse. Run with /usr/bin/python3, whose modules are Debian's.
"""
import base64
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import chromium  # noqa: E402

ENGINES = ("chromium", "firefox", "webkit")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class Unsupported(Exception):
    """What an engine cannot do from its test driver."""


class Picture:
    """A PNG's pixels: width, height and RGB bytes, row after row. A
    screenshot of part of the viewport knows where its top-left pixel lies
    (left, top), and is read in the viewport's device pixels."""

    def __init__(self, png, left=0, top=0, crop=None):
        """crop: (left, top, width, height) of the PNG to keep, which then
        lies at (left, top) of the viewport, plus the crop's own."""
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        self.width = int.from_bytes(png[16:20], "big")
        self.height = int.from_bytes(png[20:24], "big")
        self.left, self.top = left, top
        command = ["convert", "png:-"]
        if crop is not None:
            if crop[0] + crop[2] > self.width or crop[1] + crop[3] > self.height:
                raise ValueError("a screenshot of %d×%d has no %r in it" % (self.width, self.height, crop))
            command += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
            self.left, self.top, self.width, self.height = left + crop[0], top + crop[1], crop[2], crop[3]
        self.rgb = subprocess.run(command + ["-depth", "8", "rgb:-"], input=png, stdout=subprocess.PIPE,
                                  check=True).stdout
        if len(self.rgb) != self.width * self.height * 3:
            raise ValueError("a screenshot of %d bytes is not %d×%d pixels" % (len(self.rgb), self.width, self.height))

    def row(self, y, x=None, width=None):
        """width pixels of the viewport's row y from x, as RGB bytes."""
        x = self.left if x is None else x
        width = self.left + self.width - x if width is None else width
        start = ((y - self.top) * self.width + x - self.left) * 3
        return self.rgb[start:start + width * 3]

    def pixel(self, x, y):
        return tuple(self.row(y, x, 1))


class Engine:
    """One browser with one page, as each engine's driver gives it."""

    name = ""
    touch = False  # clicks and drags are a finger's
    def open(self, url):
        raise NotImplementedError

    def run(self, script, *args):
        """Runs a function body (arguments in `arguments`) in the page;
        returns what it returns, a plain value."""
        raise NotImplementedError

    def click_at(self, x, y):
        raise NotImplementedError

    def drag(self, start, end):
        """Presses the mouse's button at start, moves to end, lets go."""
        raise NotImplementedError

    def keys(self, *keys):
        """Presses each key: a key's name ("Tab", "Enter", "Escape",
        "ArrowUp", "Space"), a chord ("Shift+Tab", "Control+a"), or text."""
        raise NotImplementedError

    def screenshot(self, region=None):
        """The viewport as the screen shows it, or the region (left, top,
        width, height) of it, in device pixels: a Picture."""
        raise NotImplementedError

    def set_ratio(self, ratio):
        """Another device pixel ratio, as a zoom or another screen gives it."""
        raise NotImplementedError

    def hide(self):
        """Another tab comes in front of the page's."""
        raise NotImplementedError

    def show(self):
        """The page's tab is in front again."""
        raise NotImplementedError

    def accessible(self, role, name):
        """How many objects of the accessibility tree have role and name."""
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError


class _Selenium(Engine):
    """What Selenium does alike for Chromium and WebKit."""

    KEYS = None

    def __init__(self, driver):
        from selenium.webdriver.common.keys import Keys
        self.driver = driver
        self.KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Space": Keys.SPACE,
                     "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN, "ArrowLeft": Keys.ARROW_LEFT,
                     "ArrowRight": Keys.ARROW_RIGHT, "Backspace": Keys.BACKSPACE, "Shift": Keys.SHIFT,
                     "Control": Keys.CONTROL, "Alt": Keys.ALT}
        self.main_tab = None

    def open(self, url):
        self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def _actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def _pointer(self):
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        finger = PointerInput(interaction.POINTER_TOUCH, "finger") if self.touch else None
        builder = ActionBuilder(self.driver, mouse=finger)
        return builder, builder.pointer_action

    def click_at(self, x, y):
        builder, pointer = self._pointer()
        pointer.move_to_location(round(x), round(y)).click()
        builder.perform()

    def drag(self, start, end):
        builder, pointer = self._pointer()
        pointer.move_to_location(round(start[0]), round(start[1])).pointer_down()
        for step in range(1, 6):
            pointer.move_to_location(round(start[0] + (end[0] - start[0]) * step / 5),
                                     round(start[1] + (end[1] - start[1]) * step / 5))
        pointer.pointer_up()
        builder.perform()

    def keys(self, *keys):
        for key in keys:
            parts = key.split("+") if len(key) > 1 and "+" in key else [key]
            chain = self._actions()
            for modifier in parts[:-1]:
                chain.key_down(self.KEYS[modifier])
            chain.send_keys(self.KEYS.get(parts[-1], parts[-1]))
            for modifier in reversed(parts[:-1]):
                chain.key_up(self.KEYS[modifier])
            chain.perform()

    def screenshot(self, region=None):
        return Picture(self.driver.get_screenshot_as_png(), crop=region)

    def hide(self):
        self.main_tab = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")

    def show(self):
        other = self.driver.current_window_handle
        self.driver.switch_to.window(self.main_tab)
        current = self.driver.current_window_handle
        self.driver.switch_to.window(other)
        self.driver.close()
        self.driver.switch_to.window(current)

    def quit(self):
        self.driver.quit()


class Chromium(_Selenium):
    name = "chromium"

    # Headless Chromium's window is no narrower than 500 pixels, and its
    # viewport less than the window: a smaller one is set as such. With
    # touch it is a phone's: a touch screen, and a layout viewport that
    # grows to what is wider than the screen, which then shows part of it.
    def set_viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": self.run("return devicePixelRatio"),
            "mobile": self.touch})
        if self.touch:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    # A big PNG of the whole viewport takes seconds: only the region is taken.
    def screenshot(self, region=None):
        if region is None:
            return super().screenshot()
        ratio = self.run("return devicePixelRatio")
        # Half a device pixel more, in case the size is rounded down.
        clip = {"x": region[0] / ratio, "y": region[1] / ratio, "width": (region[2] + 0.5) / ratio,
                "height": (region[3] + 0.5) / ratio, "scale": 1}
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip})
        return Picture(base64.b64decode(shot["data"]), region[0], region[1], (0, 0) + tuple(region[2:]))

    def set_ratio(self, ratio):
        raise Unsupported("Chromium changes the ratio of a running page only under emulation, which is no real "
                          "screen's drawing")

    def accessible(self, role, name):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return sum(1 for node in nodes if not node.get("ignored") and node.get("role", {}).get("value") == role
                   and node.get("name", {}).get("value") == name)


class WebKit(_Selenium):
    name = "webkit"
    def set_ratio(self, ratio):
        raise Unsupported("WebKitWebDriver cannot change the device pixel ratio of a running page")

    def set_viewport(self, width, height):
        inner = self.run("return [innerWidth, innerHeight]")
        outer = self.driver.get_window_size()
        self.driver.set_window_size(outer["width"] + width - inner[0], outer["height"] + height - inner[1])

    def accessible(self, role, name):
        raise Unsupported("WebKitWebDriver gives no element's accessible name")


class Firefox(Engine):
    name = "firefox"

    def __init__(self, width, height, ratio, touch):
        modules = os.path.join(HERE, "node_modules", "puppeteer-core")
        if not os.path.isdir(modules):
            raise Unsupported("no puppeteer-core in %s: run scripts/setup.sh --web" % HERE)
        self.touch = touch
        self.process = subprocess.Popen(["node", os.path.join(HERE, "firefox_driver.mjs"), str(width), str(height),
                                         str(ratio)] + (["touch"] if touch else []), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def _call(self, op, **arguments):
        self.process.stdin.write(json.dumps(dict(arguments, op=op)) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox driver ended (status %s)" % self.process.wait())
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("Firefox: %s" % answer["error"])
        return answer["value"]

    def open(self, url):
        self._call("open", url=url)

    def run(self, script, *args):
        return self._call("run", script=script, args=list(args))

    def click_at(self, x, y):
        self._call("click", x=x, y=y)

    def drag(self, start, end):
        self._call("drag", **{"from": list(start), "to": list(end)})

    def keys(self, *keys):
        self._call("keys", keys=list(keys))

    # Firefox places a screenshot's clip by its own rounding: the whole
    # viewport is taken, and the region cut from it.
    def screenshot(self, region=None):
        return Picture(base64.b64decode(self._call("screenshot")), crop=region)

    def set_ratio(self, ratio):
        self._call("ratio", value=ratio)

    def set_viewport(self, width, height):
        self._call("viewport", width=width, height=height)

    def hide(self):
        self._call("hide")

    def show(self):
        self._call("show")

    def accessible(self, role, name):
        return self._call("accessible", role=role, name=name)

    def quit(self):
        try:
            self.process.stdin.write(json.dumps({"op": "quit"}) + "\n")
            self.process.stdin.close()
            self.process.wait(timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


@contextlib.contextmanager
def virtual_display(width, height):
    """An Xvfb screen of its own for the duration; sets DISPLAY."""
    read, write = os.pipe()
    log = tempfile.TemporaryFile()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                             "-nolisten", "tcp"], pass_fds=[write], stderr=log)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            log.seek(0)
            raise RuntimeError("Xvfb did not start: %s" % log.read().decode(errors="replace")[-300:])
        number += chunk
    os.close(read)
    saved = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    try:
        yield
    finally:
        if saved is None:
            del os.environ["DISPLAY"]
        else:
            os.environ["DISPLAY"] = saved
        xvfb.terminate()
        xvfb.wait()
        log.close()


@contextlib.contextmanager
def launch(name, width=1280, height=900, ratio=1, throttled=False, touch=False):
    """A browser of engine name with one page, a viewport of width by
    height CSS pixels at ratio device pixels to the CSS pixel. throttled:
    the timers of a hidden page slow down as in a user's browser (Chromium's
    test flags stop that otherwise). touch: a touch screen, where the
    engine's driver has one (engine.touch says)."""
    if name == "chromium":
        with chromium.browser(width, height, scale=ratio, throttled=throttled) as driver:
            engine = Chromium(driver)
            engine.touch = touch
            if width < 500 or touch:
                engine.set_viewport(width, height)
            yield engine
    elif name == "firefox":
        engine = Firefox(width, height, ratio, touch)
        try:
            engine.run("return 1")
            yield engine
        finally:
            engine.quit()
    elif name == "webkit":
        if ratio != int(ratio):
            raise Unsupported("WebKitGTK takes whole device pixel ratios only (GDK_SCALE)")
        from selenium import webdriver
        with virtual_display(width * int(ratio) + 200, height * int(ratio) + 200):
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            # The driver starts the browser with this process's environment:
            # a scaled screen, and a profile of its own.
            profile = tempfile.mkdtemp(prefix="wirecube-webkit-")
            settings = {"GDK_SCALE": str(int(ratio)), "XDG_DATA_HOME": profile, "XDG_CACHE_HOME": profile}
            saved = {name: os.environ.get(name) for name in settings}
            os.environ.update(settings)
            try:
                driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver") or "WebKitWebDriver",
                                             options=options)
            finally:
                for name, value in saved.items():
                    if value is None:
                        os.environ.pop(name)
                    else:
                        os.environ[name] = value
            try:
                engine = WebKit(driver)
                engine.set_viewport(width, height)
                yield engine
            finally:
                driver.quit()
                shutil.rmtree(profile, ignore_errors=True)
    else:
        raise ValueError("no engine %r; there are %s" % (name, ", ".join(ENGINES)))
