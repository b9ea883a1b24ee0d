#!/usr/bin/python3
"""End-to-end tests of the page in real (headless) Chromium, driven through
Selenium with the browser's own mouse and keys, and checked through the
drawing's pixels, screenshots and Chromium's accessibility tree. The page's
folder is served from 127.0.0.1 by the test itself.

    e2e_test.py SITE_FOLDER HOST_FRAMES CASE

HOST_FRAMES is a Linux build's wirecube-frames: the drawing in the page is
compared with its pictures pixel for pixel.
"""
import base64
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from chromium import browser, served, wait_for  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

WAIT = 60  # seconds for anything the page must do on a loaded machine
NAVY, YELLOW = (0, 0, 128), (255, 255, 0)
WIDTH, HEIGHT = 457, 545
PANEL_TOP = 448
DRAWING = "document.querySelector('.wc-client > .wc-image canvas')"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def png_pixels(data):
    """An 8-bit RGB or RGBA PNG (not interlaced) as (width, height, rows of (r, g, b))."""
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            check(depth == 8 and colour in (2, 6) and not interlace, "PNG kind %d/%d" % (depth, colour))
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return width, height, rows


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url + "index.html")
        self.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'running'")

    def wait(self, script, *args, timeout=WAIT):
        try:
            return wait_for(self.driver, script, timeout, *args)
        except TimeoutError as error:
            raise Failure(str(error))

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def button(self, caption):
        return self.driver.find_element(By.XPATH, '//button[normalize-space(text())="%s"]' % caption)

    def radio(self, caption):
        return self.driver.find_element(By.XPATH, '//label[span[text()="%s"]]/input' % caption)

    def click(self, element):
        ActionChains(self.driver).move_to_element(element).click().perform()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def frames(self):
        return int(self.run("var c = %s; return c ? Number(c.getAttribute('data-frames') || 0) : 0" % DRAWING))

    def wait_frames(self, count):
        self.wait("var c = %s; return c && Number(c.getAttribute('data-frames')) >= arguments[0]" % DRAWING, count)

    def drawing(self):
        """The frames shown so far and the drawing's pixels, taken at one moment."""
        frames, encoded = self.run(
            "var c = %s; var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "var s = ''; for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
            "return [Number(c.getAttribute('data-frames')), btoa(s)];" % DRAWING)
        raw = base64.b64decode(encoded)
        rows = [[tuple(raw[(y * WIDTH + x) * 3:(y * WIDTH + x) * 3 + 3]) for x in range(WIDTH)] for y in range(HEIGHT)]
        return frames, rows

    def screenshot(self):
        """The window's client area as the screen shows it."""
        box = self.run("var r = document.querySelector('.wc-client').getBoundingClientRect();"
                       "return [Math.round(r.left), Math.round(r.top)];")
        _, _, rows = png_pixels(self.driver.get_screenshot_as_png())
        return [row[box[0]:box[0] + WIDTH] for row in rows[box[1]:box[1] + HEIGHT]]


def reach(rows, colour):
    """How many pixels above the panel have colour, and how far from the
    drawing's centre the farthest lies."""
    count, farthest = 0, 0.0
    for y in range(PANEL_TOP):
        for x, pixel in enumerate(rows[y]):
            if pixel == colour:
                count += 1
                farthest = max(farthest, ((x - WIDTH / 2) ** 2 + (y - HEIGHT / 2) ** 2) ** 0.5)
    return count, farthest


class Frames:
    """wirecube-frames' pictures, made once each."""

    def __init__(self, program, folder):
        self.program, self.folder, self.made = program, folder, {}

    def picture(self, script):
        if script not in self.made:
            path = os.path.join(self.folder, "%d.png" % len(self.made))
            subprocess.run([self.program, "--script", script, "--png", path], check=True, stdout=subprocess.DEVNULL)
            with open(path, "rb") as f:
                self.made[script] = png_pixels(f.read())[2]
        return self.made[script]

    def matching(self, rows, script, around, spread=2):
        """The number of ticks near around for which script's picture is the
        drawing, pixel for pixel, or None."""
        for ticks in sorted(range(max(1, around - spread), around + spread + 1), key=lambda n: abs(n - around)):
            if self.picture(script % ticks) == rows:
                return ticks
        return None


def case_spins(page, frames):
    check(page.frames() == 0, "a frame was shown before the start")
    shot = page.screenshot()
    check(reach(shot, YELLOW)[0] == 0, "something was drawn before the start")
    page.click(page.button("Поехали!!!"))
    page.wait_frames(3)
    shown, rows = page.drawing()
    ticks = frames.matching(rows, "start; tick %d", shown)
    check(ticks is not None, "the drawing after %d frames is not wirecube-frames' picture of as many ticks" % shown)
    page.wait_frames(shown + 2)
    check(page.drawing()[1] != rows, "the cube does not turn")
    # The panel lies above the drawing: no pixel of it shows through.
    shot = page.screenshot()
    panel = [pixel for row in shot[PANEL_TOP:] for pixel in row[65:65 + 320]]
    check(NAVY not in panel, "the drawing shows through the panel")
    check(shot[HEIGHT - 5][60] == NAVY, "the drawing does not show beside the panel")


def case_keyboard(page, frames):
    page.wait("return document.activeElement && document.activeElement.textContent == 'Поехали!!!'")
    page.keys(Keys.RETURN)
    page.wait_frames(1)
    page.keys(Keys.TAB)
    page.wait("return document.activeElement.parentNode.textContent == 'ZYX'")
    page.keys(Keys.ARROW_UP)
    page.wait("var a = document.activeElement; return a.checked && a.parentNode.textContent == 'Z'")
    check(page.run("return document.querySelectorAll('input[type=radio]:checked').length") == 1, "more than one axis checked")
    # Back on the start button, Return puts the cube back as built, now
    # turning about z: the very frames wirecube-frames draws for it.
    page.chord(Keys.SHIFT, Keys.TAB)
    page.wait("return document.activeElement.textContent == 'Поехали!!!'")
    before = page.frames()
    page.keys(Keys.RETURN)
    page.wait_frames(before + 3)
    shown, rows = page.drawing()
    # Frames of the run before may have come between the count and the key.
    since = frames.matching(rows, "axis Z; start; tick %d", shown - before, spread=max(3, shown - before))
    check(since is not None, "the frames after the restart are not those of a cube turning about z as built")
    count, farthest = reach(rows, YELLOW)
    check(count > 500 and 172 <= farthest <= 179, "not the square outline of a turn about z: %d %.1f" % (count, farthest))


def open_colour_dialog(page):
    page.click(page.button("Фона"))
    page.wait("return document.querySelector('dialog.wc-colour-dialog[open]')")


def case_colour_dialog(page, frames):
    page.click(page.button("Поехали!!!"))
    page.wait_frames(1)
    open_colour_dialog(page)
    opened = page.frames()
    page.wait_frames(opened + 3)  # the ticks go on behind the dialog
    field = page.driver.find_element(By.CSS_SELECTOR, "dialog[open] .wc-hex")
    check(field.get_attribute("value") == "#000080", "the dialog offers %s, not navy" % field.get_attribute("value"))
    page.click(field)
    page.chord(Keys.CONTROL, "a")
    page.keys("#208040", Keys.RETURN)
    page.wait("return !document.querySelector('dialog[open]')")
    page.wait("var c = %s; var d = c.getContext('2d').getImageData(5, 5, 1, 1).data;"
              "return d[0] == 0x20 && d[1] == 0x80 && d[2] == 0x40" % DRAWING)
    # Cancel: a colour chosen in the dialog, then Escape, changes nothing.
    open_colour_dialog(page)
    check(page.run("return document.querySelector('dialog[open] .wc-hex').value") == "#208040", "the dialog does not offer the colour chosen")
    page.click(page.driver.find_element(By.CSS_SELECTOR, "dialog[open] .wc-swatch[aria-label='#FF0000']"))
    page.keys(Keys.ESCAPE)
    page.wait("return !document.querySelector('dialog[open]')")
    after = page.frames()
    page.wait_frames(after + 2)
    _, rows = page.drawing()
    check(rows[5][5] == (0x20, 0x80, 0x40), "Cancel changed the background to %r" % (rows[5][5],))
    # The program is back in its own loop: the window answers again.
    open_colour_dialog(page)
    page.click(page.driver.find_element(By.CSS_SELECTOR, "dialog[open] .wc-cancel"))
    page.wait("return !document.querySelector('dialog[open]')")


def case_speed_limits(page, frames):
    plus, minus = page.button("+"), page.button("-")
    for _ in range(8):
        page.click(plus)
    # A click only queues its event: look once the program has taken them all.
    page.wait("return Wirecube.queue.length == 0")
    check(plus.is_enabled(), "\"+\" greyed before its limit")
    page.click(plus)
    page.wait("return arguments[0].disabled", plus)
    grey = page.run("return getComputedStyle(arguments[0]).color", plus)
    check(grey == "rgb(160, 160, 160)", "the greyed \"+\" is drawn in %s" % grey)
    page.click(minus)
    page.wait("return !arguments[0].disabled", plus)
    for _ in range(13):
        page.click(minus)
    page.wait("return Wirecube.queue.length == 0")
    check(minus.is_enabled(), "\"-\" greyed before its limit")
    page.click(minus)
    page.wait("return arguments[0].disabled", minus)


def case_close(page, frames):
    page.click(page.button("Поехали!!!"))
    page.wait_frames(2)
    page.click(page.driver.find_element(By.CSS_SELECTOR, ".wc-window .wc-close"))
    page.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'ended'")
    check(page.run("return document.querySelectorAll('.wc-window').length") == 0, "the window is still there")
    ended = page.run("return performance.now()")
    time.sleep(0.5)  # what must not happen: a frame after the end
    check(page.run("return document.querySelectorAll('canvas[data-frames]').length") == 0, "a frame was shown after the end")
    # Nothing of the program goes on ticking in the page: nothing queues.
    check(page.run("return Wirecube.queue.length") == 0, "the page still queues events for the ended program")
    check(page.run("return performance.now()") - ended >= 400, "the page's clock stood still")
    page.wait("return document.querySelector('.wc-ended')")
    page.click(page.driver.find_element(By.XPATH, '//div[@class="wc-ended"]/button'))
    page.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'running'")


def case_accessibility(page, frames):
    nodes = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}

    def role(node):
        return node.get("role", {}).get("value")

    def name(node):
        return node.get("name", {}).get("value")

    def ancestors(node):
        while node.get("parentId") in by_id:
            node = by_id[node["parentId"]]
            yield node

    named = {(role(node), name(node)): node for node in nodes if not node.get("ignored")}
    for caption in ["Поехали!!!", "+", "-", "Фона", "Кубика"]:
        check(("button", caption) in named, "no button named %r" % caption)
    groups = set()
    for caption in ["X", "Y", "Z", "ZYX"]:
        check(("radio", caption) in named, "no radio item named %r" % caption)
        group = next((a for a in ancestors(named[("radio", caption)]) if role(a) == "radiogroup"), None)
        check(group is not None and name(group) == "Вокруг чего", "the item %r is not in the group \"Вокруг чего\"" % caption)
        groups.add(group["nodeId"])
    check(len(groups) == 1, "the radio items are in %d groups" % len(groups))
    check(("dialog", "=)") in named, "no window named \"=)\"")
    window = named[("dialog", "=)")]
    check(window in ancestors(named[("button", "Поехали!!!")]), "the controls are not in the window")
    check(("group", "Скорость") in named and ("group", "Цвета") in named, "the group boxes are not named by their captions")
    check(("image", "Wireframe cube") in named, "the drawing is not an image named \"Wireframe cube\"")


def case_high_density(page, frames):
    """On a screen of two device pixels to the CSS pixel, each pixel of the
    drawing and of the panel's picture is a whole two-by-two square of the
    screen's, unsmoothed."""
    check(page.run("return devicePixelRatio") == 2, "not a screen of ratio 2")
    page.click(page.button("Поехали!!!"))
    page.wait_frames(2)
    box = page.run("var r = %s.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]" % DRAWING)
    check(all(float(v * 2).is_integer() for v in box), "the drawing lies across device pixels: %r" % box)
    check(box[2:] == [WIDTH, HEIGHT], "the drawing is %r CSS pixels" % box[2:])

    def screen(x, y, width, height):
        shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
            "x": x, "y": y, "width": width, "height": height, "scale": 1}})
        return png_pixels(base64.b64decode(shot["data"]))[2]

    # The middle of the drawing, where the cube's lines are; taken again if
    # a frame came between the two looks.
    left, top = WIDTH // 2 - 50, HEIGHT // 2 - 50
    for _ in range(50):
        before = page.frames()
        shown = screen(box[0] + left, box[1] + top, 100, 100)
        frames_now, rows = page.drawing()
        if frames_now == before:
            break
    else:
        raise Failure("a frame came between every two looks")
    wrong = sum(shown[y][x] != rows[top + y // 2][left + x // 2] for y in range(200) for x in range(200))
    check(wrong == 0, "%d of the screen's pixels differ from the drawing's, doubled" % wrong)

    picture = "document.querySelector('.wc-panel .wc-image canvas')"
    at = page.run("var r = %s.getBoundingClientRect(); return [r.left, r.top]" % picture)
    encoded = page.run("var c = %s; var d = c.getContext('2d').getImageData(0, 0, 72, 57).data;"
                       "var s = ''; for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
                       "return btoa(s);" % picture)
    raw = base64.b64decode(encoded)
    shown = screen(at[0], at[1], 72, 57)
    wrong = sum(shown[y][x] != tuple(raw[((y // 2) * 72 + x // 2) * 3:((y // 2) * 72 + x // 2) * 3 + 3])
                for y in range(114) for x in range(144))
    check(wrong == 0, "%d of the screen's pixels differ from the panel's picture, doubled" % wrong)


CASES = {name[5:]: case for name, case in globals().items() if name.startswith("case_")}


def main(argv):
    site, host_frames, name = argv[1], argv[2], argv[3]
    scale = 2 if name == "high_density" else 1
    with tempfile.TemporaryDirectory() as work, served(site) as url, browser(scale=scale) as driver:
        try:
            CASES[name](Page(driver, url), Frames(host_frames, work))
        except Failure as failure:
            print("FAIL: %s" % failure)
            return 1
    print("PASS: %s" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
