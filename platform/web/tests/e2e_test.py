#!/usr/bin/python3
"""End-to-end tests of the page in real browsers (Chromium, Firefox and
WebKitGTK, see engines.py), driven with each browser's own mouse and keys
and checked through the drawing's pixels, screenshots and the browser's
accessibility tree. The page's folder is served from 127.0.0.1 by the test
itself.

    e2e_test.py SITE_FOLDER HOST_FRAMES ENGINE CASE
    e2e_test.py --list        every ENGINE CASE pair there is, one a line

HOST_FRAMES is a Linux build's wirecube-frames: the drawing in the page is
compared with its pictures pixel for pixel, and where the window's controls
lie is its --layout.
"""
import base64
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from engines import ENGINES, Picture, Unsupported, launch  # noqa: E402
from chromium import served  # noqa: E402

WAIT = 60  # seconds for anything the page must do on a loaded machine
NAVY, YELLOW = (0, 0, 128), (255, 255, 0)
DRAWING = "document.querySelector('.wc-client > .wc-image canvas')"
PICTURE = "document.querySelector('.wc-panel .wc-image canvas')"
FIND = "document.evaluate(arguments[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue"
START = "Поехали!!!"


def button(caption):
    return '//button[normalize-space(.)="%s"]' % caption


def radio(caption):
    return '//label[span[text()="%s"]]/input' % caption


OPEN_DIALOG = "//dialog[@open]"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    """The page in one engine, with what the cases ask of it."""

    def __init__(self, engine, url):
        self.engine, self.url = engine, url
        self.load()

    def load(self):
        self.engine.open(self.url + "index.html")
        self.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'running'")

    def wait(self, script, *args, timeout=WAIT):
        """Runs script until it returns something true (a plain value: an
        engine over WebDriver BiDi gives no elements back)."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.engine.run(script, *args)
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("waited %g s in %s for: %s (last: %r)" % (timeout, self.engine.name, script, value))
            time.sleep(0.05)

    def run(self, script, *args):
        return self.engine.run(script, *args)

    def ratio(self):
        return self.run("return devicePixelRatio")

    def box(self, xpath):
        box = self.run("var e = %s; if (!e) return null; var r = e.getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];" % FIND, xpath)
        check(box is not None, "nothing in the page is %s" % xpath)
        return box

    def click(self, xpath):
        left, top, width, height = self.box(xpath)
        self.engine.click_at(left + width / 2, top + height / 2)

    def keys(self, *keys):
        self.engine.keys(*keys)

    def focused(self):
        """The text of the element with the focus, or of its label."""
        return self.run("var a = document.activeElement;"
                        "return a.type == 'radio' ? a.parentNode.textContent : a.textContent")

    def painted(self):
        """Waits until the page has painted what it has: two animation
        frames (WebKitGTK's screenshots may show the page before that)."""
        self.run("window.wcPainted = false;"
                 "requestAnimationFrame(function() { requestAnimationFrame(function() { wcPainted = true; }); });")
        self.wait("return wcPainted")

    def frames(self):
        return int(self.run("var c = %s; return c ? Number(c.getAttribute('data-frames') || 0) : 0" % DRAWING))

    def wait_frames(self, count):
        self.wait("var c = %s; return c && Number(c.getAttribute('data-frames')) >= arguments[0]" % DRAWING, count)

    def drawing(self):
        """The frames shown so far and the drawing's RGB bytes, at one moment."""
        frames, encoded = self.run(
            "var c = %s; var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "var s = ''; for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
            "return [Number(c.getAttribute('data-frames')), btoa(s)];" % DRAWING)
        return frames, base64.b64decode(encoded)

    def device_box(self, canvas, magnification=1):
        """Where a canvas lies on the screen in device pixels, checked to be
        whole ones, each of its pixels magnification of them wide and high:
        left, top, width, height."""
        box = self.run("var c = %s; var r = c.getBoundingClientRect(); var k = devicePixelRatio;"
                       "return [r.left * k, r.top * k, r.width * k, r.height * k, c.width, c.height];" % canvas)
        check(all(abs(v - round(v)) < 0.02 for v in box[:4]), "%s lies across device pixels: %r" % (canvas, box))
        left, top, width, height, pixels_wide, pixels_high = [round(v) for v in box]
        check((width, height) == (pixels_wide * magnification, pixels_high * magnification),
              "a %d×%d picture takes %d×%d device pixels, not %d× as many"
              % (pixels_wide, pixels_high, width, height, magnification))
        return left, top, width, height

    def shown_frame(self, magnification=1):
        """Checks that the screen shows the drawing pixel for pixel, each
        pixel a block of magnification × magnification device pixels,
        wherever the panel does not lie above it, nor next to it: its bevel,
        a line of fractional width, may bleed into the pixel beside it in
        Firefox. The timer's ticks are held back meanwhile (the page drops
        them), so that the screen and the drawing are of one frame."""
        m = magnification
        left, top, width, height = self.device_box(DRAWING, m)
        panel = self.run("var r = document.querySelector('.wc-panel').getBoundingClientRect(); var k = devicePixelRatio;"
                         "return [Math.round(r.left * k), Math.round(r.top * k), Math.round(r.right * k)];")
        self.run("if (!window.wcPost) {"
                 "  window.wcPost = Wirecube.post;"
                 "  Wirecube.post = function(kind) { if (kind != 'Tick' || !wcHeld) wcPost.apply(Wirecube, arguments); }; }"
                 "window.wcHeld = true;")
        try:
            self.wait("return Wirecube.queue.length == 0")
            self.painted()
            shot = self.engine.screenshot((left, top, width, height))
            _, rgb = self.drawing()
        finally:
            self.run("window.wcHeld = false;")
        rgb = magnified(rgb, width // m, m)
        wrong = []
        for y in range(height):
            # What of the row shows: all of it above the panel, else the
            # parts left and right of it.
            spans = [(0, width)] if top + y < panel[1] - 1 else [(0, panel[0] - 1 - left), (panel[2] + 1 - left, width)]
            for start, end in spans:
                if shot.row(top + y, left + start, end - start) != rgb[(y * width + start) * 3:(y * width + end) * 3]:
                    wrong += [(x, y) for x in range(start, end) if shot.row(top + y, left + x, 1)
                              != rgb[(y * width + x) * 3:(y * width + x) * 3 + 3]]
        check(not wrong, "at ratio %g, %d pixels of the drawing differ on the screen, from %r on"
              % (self.ratio(), len(wrong), wrong[:3]))

    def client_screenshot(self):
        """The window's client area as the screen shows it, RGB rows of
        device pixels."""
        self.painted()
        shot = self.engine.screenshot()
        box = self.run("var r = document.querySelector('.wc-client').getBoundingClientRect(); var k = devicePixelRatio;"
                       "return [Math.round(r.left * k), Math.round(r.top * k), Math.round(r.width * k),"
                       "Math.round(r.height * k)];")
        return [[shot.pixel(box[0] + x, box[1] + y) for x in range(box[2])] for y in range(box[3])]


def reach(rows, colour, layout):
    """How many pixels above the panel have colour, and how far from the
    drawing's centre the farthest lies (rows of (r, g, b))."""
    _, _, width, height = layout["Image1"]
    count, farthest = 0, 0.0
    for y in range(layout["Panel1"][1]):
        for x, pixel in enumerate(rows[y]):
            if pixel == colour:
                count += 1
                farthest = max(farthest, ((x - width / 2) ** 2 + (y - height / 2) ** 2) ** 0.5)
    return count, farthest


def magnified(rgb, width, m):
    """RGB rows width pixels wide, each pixel repeated m times across and
    each row m times down."""
    if m == 1:
        return rgb
    rows = []
    for y in range(0, len(rgb), width * 3):
        row = b"".join(rgb[i:i + 3] * m for i in range(y, y + width * 3, 3))
        rows += [row] * m
    return b"".join(rows)


def as_rows(rgb, width):
    return [[tuple(rgb[i:i + 3]) for i in range(y, y + width * 3, 3)] for y in range(0, len(rgb), width * 3)]


class Frames:
    """wirecube-frames' pictures as RGB bytes, made once each, and its
    layout of the window."""

    def __init__(self, program, folder):
        self.program, self.folder, self.made, self.layouts = program, folder, {}, {}

    def layout(self, text_height=13):
        """Where each control lies in the client area, by name: (left, top,
        width, height) in its pixels, on a display whose text is
        text_height pixels high."""
        if text_height not in self.layouts:
            listing = subprocess.run([self.program, "--layout", "--text-height", str(text_height)], check=True,
                                     stdout=subprocess.PIPE, text=True).stdout
            self.layouts[text_height] = {name: tuple(map(int, bounds))
                                         for name, *bounds in (line.split() for line in listing.splitlines())}
        return self.layouts[text_height]

    def picture(self, script):
        if script not in self.made:
            path = os.path.join(self.folder, "%d.png" % len(self.made))
            subprocess.run([self.program, "--script", script, "--png", path], check=True, stdout=subprocess.DEVNULL)
            with open(path, "rb") as f:
                self.made[script] = Picture(f.read()).rgb
        return self.made[script]

    def matching(self, rgb, script, around, spread=2):
        """The number of ticks near around for which script's picture is the
        drawing, pixel for pixel, or None."""
        for ticks in sorted(range(max(1, around - spread), around + spread + 1), key=lambda n: abs(n - around)):
            if self.picture(script % ticks) == rgb:
                return ticks
        return None


def case_spins(page, frames):
    """Nothing before the start; then wirecube-frames' very pictures, shown
    on the screen pixel for pixel, below the panel."""
    check(page.frames() == 0, "a frame was shown before the start")
    layout = frames.layout()
    check(reach(page.client_screenshot(), YELLOW, layout)[0] == 0, "something was drawn before the start")
    page.click(button(START))
    page.wait_frames(3)
    shown, rgb = page.drawing()
    ticks = frames.matching(rgb, "start; tick %d", shown)
    check(ticks is not None, "the drawing after %d frames is not wirecube-frames' picture of as many ticks" % shown)
    page.wait_frames(shown + 2)
    check(page.drawing()[1] != rgb, "the cube does not turn")
    page.shown_frame()
    # The panel lies above the drawing: no pixel of it shows through.
    shot = page.client_screenshot()
    left, top, width, height = layout["Panel1"]
    panel = [pixel for row in shot[top:top + height] for pixel in row[left:left + width]]
    check(NAVY not in panel, "the drawing shows through the panel")
    check(shot[top + height - 5][left - 5] == NAVY, "the drawing does not show beside the panel")
    # The panel's face, left of the start button, is the browser's button face.
    face = tuple(page.run("var p = document.createElement('div'); p.style.color = 'ButtonFace';"
                          "document.body.append(p); var c = getComputedStyle(p).color; p.remove();"
                          "return c.match(/\\d+/g).slice(0, 3).map(Number)"))
    start = layout["Button2"]
    x, y = (left + start[0]) // 2, start[1] + start[3] // 2
    check(shot[y][x] == face, "the panel is %r, not the button face %r" % (shot[y][x], face))


def case_keyboard(page, frames):
    """Start, the axis and a restart by keys alone."""
    page.wait("return document.activeElement && document.activeElement.textContent == arguments[0]", START)
    page.keys("Enter")
    page.wait_frames(1)
    page.keys("Tab")
    page.wait("return document.activeElement.parentNode.textContent == 'ZYX'")
    page.keys("ArrowUp")
    page.wait("var a = document.activeElement; return a.checked && a.parentNode.textContent == 'Z'")
    check(page.run("return document.querySelectorAll('input[type=radio]:checked').length") == 1, "more than one axis checked")
    # Back on the start button, Return puts the cube back as built, now
    # turning about z: the very frames wirecube-frames draws for it.
    page.keys("Shift+Tab")
    page.wait("return document.activeElement.textContent == arguments[0]", START)
    before = page.frames()
    page.keys("Enter")
    page.wait_frames(before + 3)
    shown, rgb = page.drawing()
    # Frames of the run before may have come between the count and the key.
    since = frames.matching(rgb, "axis Z; start; tick %d", shown - before, spread=max(3, shown - before))
    check(since is not None, "the frames after the restart are not those of a cube turning about z as built")
    layout = frames.layout()
    count, farthest = reach(as_rows(rgb, layout["Image1"][2]), YELLOW, layout)
    check(count > 500 and 172 <= farthest <= 179, "not the square outline of a turn about z: %d %.1f" % (count, farthest))


def open_colour_dialog(page):
    page.click(button("Фона"))
    page.wait("return !!document.querySelector('dialog.wc-colour-dialog[open]')")


def background_is(page, rgb):
    page.wait("var c = %s; var d = c.getContext('2d').getImageData(5, 5, 1, 1).data;"
              "return d[0] == arguments[0] && d[1] == arguments[1] && d[2] == arguments[2]" % DRAWING, *rgb)


def swatch(value):
    return OPEN_DIALOG + '//button[@value="%s"]' % value


def case_colour_dialog(page, frames):
    """OK by Return on a swatch and in the field, Cancel by Escape and by
    its button; the cube turns behind the dialog."""
    page.click(button(START))
    page.wait_frames(1)
    open_colour_dialog(page)
    opened = page.frames()
    page.wait_frames(opened + 3)  # the ticks go on behind the dialog
    check(page.run("return document.querySelector('dialog[open] .wc-hex').value") == "#000080",
          "the dialog does not offer navy")
    # The dialog opens on the swatch of its colour; Right goes to the next
    # basic colour, and Return there is OK.
    check(page.run("return document.activeElement.value") == "#000080", "the focus is not on navy's swatch")
    page.keys("ArrowRight", "Enter")
    page.wait("return !document.querySelector('dialog[open]')")
    background_is(page, (0x00, 0x00, 0x40))
    # Typed, and Return in the field.
    open_colour_dialog(page)
    page.click(OPEN_DIALOG + "//input[contains(@class, 'wc-hex')]")
    page.keys("Control+a", "#208040", "Enter")
    page.wait("return !document.querySelector('dialog[open]')")
    background_is(page, (0x20, 0x80, 0x40))
    # Cancel: a colour chosen in the dialog, then Escape, changes nothing.
    open_colour_dialog(page)
    check(page.run("return document.querySelector('dialog[open] .wc-hex').value") == "#208040",
          "the dialog does not offer the colour chosen")
    page.click(swatch("#FF0000"))
    page.keys("Escape")
    page.wait("return !document.querySelector('dialog[open]')")
    after = page.frames()
    page.wait_frames(after + 2)
    background_is(page, (0x20, 0x80, 0x40))
    # The program is back in its own loop: the window answers again.
    open_colour_dialog(page)
    page.click(OPEN_DIALOG + "//button[contains(@class, 'wc-cancel')]")
    page.wait("return !document.querySelector('dialog[open]')")
    background_is(page, (0x20, 0x80, 0x40))


FOCUS_IN_DIALOG = ("var a = document.activeElement;"
                   "if (!a || !a.closest('dialog[open]')) return 'outside: ' + (a ? a.tagName : 'nothing');"
                   "if (a.classList.contains('wc-swatch')) return a.parentNode.getAttribute('aria-label');"
                   "return a.classList.contains('wc-hex') ? 'field' : a.textContent;")


def case_dialog_focus(page, frames):
    """Tab and Shift+Tab go round the colour dialog's stops and never
    leave it."""
    open_colour_dialog(page)
    stops = ["Basic colors", "Custom colors", "field", "Add to Custom Colors", "OK", "Cancel"]
    check(page.run(FOCUS_IN_DIALOG) == stops[0], "the dialog opens on %r" % page.run(FOCUS_IN_DIALOG))
    for step in range(1, len(stops) + 2):
        page.keys("Tab")
        focus = page.run(FOCUS_IN_DIALOG)
        check(focus == stops[step % len(stops)], "Tab %d went to %r, not %r" % (step, focus, stops[step % len(stops)]))
    for step in range(len(stops) + 1, -1, -1):
        page.keys("Shift+Tab")
        focus = page.run(FOCUS_IN_DIALOG)
        check(focus == stops[(step - 1) % len(stops)], "Shift+Tab went to %r, not %r" % (focus, stops[(step - 1) % len(stops)]))


def case_speed_limits(page, frames):
    """A press at a limit greys its button out until the other is pressed:
    "+" at its limit 9 presses from the start, "-" 15 presses from there."""
    enabled = "return !%s.disabled" % FIND
    # Presses short of the limit (for "-", after the one that takes "+" off
    # its limit).
    for caption, other, short in (("+", "-", 8), ("-", "+", 13)):
        this = button(caption)
        for _ in range(short):
            page.click(this)
        # A click only queues its event: look once the program has taken them all.
        page.wait("return Wirecube.queue.length == 0")
        check(page.run(enabled, this), "\"%s\" greyed before its limit" % caption)
        page.click(this)
        page.wait("return %s.disabled" % FIND, this)
        grey = page.run("return getComputedStyle(%s).color" % FIND, this)
        check(grey == "rgb(160, 160, 160)", "the greyed \"%s\" is drawn in %s" % (caption, grey))
        page.click(button(other))
        page.wait(enabled, this)


def case_close(page, frames):
    """The close box ends the program; the page offers a new start, with
    the focus, and takes it."""
    page.click(button(START))
    page.wait_frames(2)
    page.click("//div[contains(@class, 'wc-window')]//button[contains(@class, 'wc-close')]")
    page.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'ended'")
    check(page.run("return document.querySelectorAll('.wc-window').length") == 0, "the window is still there")
    ended = page.run("return performance.now()")
    time.sleep(0.5)  # what must not happen: a frame after the end
    check(page.run("return document.querySelectorAll('canvas[data-frames]').length") == 0, "a frame was shown after the end")
    # Nothing of the program goes on ticking in the page: nothing queues.
    check(page.run("return Wirecube.queue.length") == 0, "the page still queues events for the ended program")
    check(page.run("return performance.now()") - ended >= 400, "the page's clock stood still")
    focus = page.run("return document.activeElement.textContent")
    check(focus == "Start it again", "the focus is on %r, not on \"Start it again\"" % focus)
    page.click("//div[@class='wc-ended']/button")
    page.wait("return document.documentElement.getAttribute('data-wirecube-state') == 'running'")


def case_accessibility(page, frames):
    """The window as Chromium gives it to screen readers, whole."""
    nodes = page.engine.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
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
    for caption in [START, "Faster", "Slower", "Фона", "Кубика"]:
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
    check(window in ancestors(named[("button", START)]), "the controls are not in the window")
    check(("group", "Скорость") in named and ("group", "Цвета") in named, "the group boxes are not named by their captions")
    check(("image", "Wireframe cube") in named, "the drawing is not an image named \"Wireframe cube\"")


# Names a screen reader must find once each, as the engine computes them.
NAMES = [
    ("button", "Faster"), ("button", "Slower"),
    ("radio", "Red, row 2, column 1"), ("radio", "Very dark magenta, row 5, column 7"),
    ("radio", "Very dark magenta, row 6, column 7"), ("radio", "Dark blue, row 5, column 5"),
    ("radio", "White, custom color 1"), ("radio", "White, custom color 16"),
]


def read_as(page, role, name):
    """How many objects the engine's accessibility tree reads with role and
    name; where its driver cannot ask (WebKitWebDriver), how many elements
    say so in their markup."""
    try:
        return page.engine.accessible(role, name)
    except Unsupported:
        return page.run("var role = arguments[0], name = arguments[1];"
                        "return Array.prototype.filter.call(document.querySelectorAll('button'), function(b) {"
                        "  return (b.getAttribute('role') || 'button') == role &&"
                        "         (b.getAttribute('aria-label') || b.textContent) == name; }).length;", role, name)


def case_names(page, frames):
    """What the speed buttons do, and every swatch of the colour dialog
    told apart, as the engine's accessibility tree reads them."""
    for role, name in NAMES[:2]:
        check(read_as(page, role, name) == 1, "no one button is read as %r" % name)
    check(read_as(page, "button", "+") == 0, "\"+\" is read as a sign")
    open_colour_dialog(page)
    names = page.run("return Array.prototype.map.call(document.querySelectorAll('dialog[open] .wc-swatch'),"
                     "function(s) { return s.getAttribute('aria-label'); })")
    check(len(names) == 64 and len(set(names)) == 64, "the 64 swatches have %d names" % len(set(names)))
    for role, name in NAMES[2:]:
        check(read_as(page, role, name) == 1, "no one swatch is read as %r" % name)


# The layout at each ratio, as the text height the frame driver lays out
# for, and the whole part m of the ratio, which magnifies the pictures.
# Below 2 it is the height of a line of the form's font (11 pixels of
# DejaVu Sans at 96 dots an inch, scaled by 96 × ratio) against the 13 the
# layout was made for, and never below 1 (below a ratio of 1 the page
# reports 96 dots an inch). At 2 and 3 it is the layout at 100 % magnified,
# however tall the larger font's line: 13 × m. A viewport of 1280×900 has
# room for each.
TEXT_HEIGHT_AT = {
    0.8: (13, 1),   # as at 1
    0.9: (13, 1),   # as at 1
    1: (13, 1),
    1.1: (14, 1),
    1.25: (16, 1),
    1.5: (20, 1),
    1.75: (22, 1),
    2: (26, 2),
    3: (39, 3),
}

# The ratios each engine is tried at, and how it gets there: a browser
# started at each (Chromium's screen, WebKitGTK's GDK_SCALE), or one whose
# ratio changes as a zoom changes it. Firefox's device pixel is a whole
# number of its sixtieths of a CSS pixel, so its ratios are 60 / n: 90 %
# is 60 / 67, 175 % is 60 / 34.
DENSITY_RUNS = {
    "chromium": ("start", [0.8, 0.9, 1.1, 1.25, 1.5, 1.75, 2, 3]),
    "firefox": ("change", [60 / 75, 60 / 67, 60 / 55, 60 / 48, 60 / 40, 60 / 34, 60 / 30]),
    "webkit": ("start", [2, 3]),
}
# WebKitGTK shows a canvas that starts on an odd device pixel (the panel's
# picture at 2 and 3) a device pixel to the right and partly resampled;
# the drawing, which starts the client area, it shows one to one.
PICTURE_CHECKED = {"chromium", "firefox"}


def case_density(page, frames):
    """At a ratio each pixel of the drawing and of the panel's picture is a
    block of m×m device pixels for the ratio's whole part m, and the layout
    is the large-font desktop's, never smaller than designed."""
    ratio = page.ratio()
    nominal = min(TEXT_HEIGHT_AT, key=lambda r: abs(r - ratio))
    text, m = TEXT_HEIGHT_AT[nominal]
    client = tuple(page.run("var r = document.querySelector('.wc-client').getBoundingClientRect();"
                            "return [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)]"))
    laid_out = frames.layout(text)["Form1"][2:]
    check(client == laid_out, "at %g the client area is %r device pixels, not %r" % (ratio, client, laid_out))
    page.click(button(START))
    page.wait_frames(2)
    page.shown_frame(m)
    if page.engine.name not in PICTURE_CHECKED:
        return
    # The picture shows at its control's top-left corner, in blocks of the
    # magnification, as much of it as the control holds.
    left, top, pixels_wide, pixels_high = page.device_box(PICTURE, m)
    shown = page.run("var r = %s.parentNode.getBoundingClientRect(); var k = devicePixelRatio;"
                     "return [Math.round(r.width * k), Math.round(r.height * k)];" % PICTURE)
    width, height = min(pixels_wide, shown[0]), min(pixels_high, shown[1])
    page.painted()
    shot = page.engine.screenshot((left, top, width, height))
    own = magnified(base64.b64decode(page.run(
        "var c = %s; var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "var s = ''; for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);"
        "return btoa(s);" % PICTURE)), pixels_wide // m, m)
    wrong = sum(shot.row(top + y, left, width) != own[y * pixels_wide * 3:(y * pixels_wide + width) * 3]
                for y in range(height))
    check(wrong == 0, "at %g, %d rows of the panel's picture differ from its pixels on the screen" % (ratio, wrong))


def case_ratio_change(page, frames):
    """A zoom or another screen while the program runs: the window keeps
    the device pixels it was laid out in, and the drawing stays one to one."""
    page.click(button(START))
    page.wait_frames(2)
    font = "return parseFloat(getComputedStyle(%s).fontSize) * devicePixelRatio" % FIND
    for ratio in (1.5, 60 / 67, 2, 1):
        page.engine.set_ratio(ratio)
        page.wait("var c = %s; return Math.abs(devicePixelRatio - arguments[0]) < 0.01 &&"
                  "Math.abs(c.getBoundingClientRect().width * devicePixelRatio - c.width) < 0.02" % DRAWING, ratio)
        client = tuple(page.run("var r = document.querySelector('.wc-client').getBoundingClientRect();"
                                "return [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)]"))
        check(client == frames.layout()["Form1"][2:], "at %g the client area became %r device pixels" % (ratio, client))
        size = page.run(font, button(START))
        check(abs(size - 11) < 0.05, "at %g the text is %g device pixels high, not 11" % (ratio, size))
        frame = page.frames()
        page.wait_frames(frame + 1)
        page.shown_frame()


def case_small_viewport(page, frames):
    """400 by 600 (WebKitGTK's window is no narrower than 447): the window
    shows whole but for its right part, which a drag of its title bar
    brings in; the colour dialog fits."""
    view = page.run("return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
    check(view[0] <= 447 and view[1] <= 600, "the viewport is %r" % view)
    window = "//div[contains(@class, 'wc-window')]"
    left, top, width, height = page.box(window)
    check(left >= 0 and top >= 0, "the window starts off the page at %g, %g" % (left, top))
    check(top + height <= view[1], "a scroll bar or the page's edge covers the window's bottom (%g > %d)"
          % (top + height, view[1]))
    check(left + width > view[0], "the window is no wider than the viewport: nothing to move")
    bar = page.box(window + "//div[contains(@class, 'wc-titlebar')]")
    grab = (view[0] - 60, bar[1] + bar[3] / 2)  # on the caption, clear of the close box
    page.engine.drag(grab, (grab[0] - (left + width - view[0]) - 10, grab[1]))
    moved = page.box(window)
    check(moved[0] + moved[2] <= view[0] and abs(moved[1] - top) < 1,
          "after the drag the window lies at %r in a viewport %r wide" % (moved, view[0]))
    page.device_box(DRAWING)  # still on whole device pixels
    page.click(button(START))
    page.wait_frames(1)
    open_colour_dialog(page)
    lines = page.run("var b = document.querySelector('dialog[open] .wc-add'); var r = document.createRange();"
                     "r.selectNodeContents(b); var tops = {};"
                     "Array.prototype.forEach.call(r.getClientRects(), function(q) { tops[Math.round(q.top)] = 1; });"
                     "return [Object.keys(tops).length, b.scrollWidth <= b.clientWidth];")
    check(lines == [1, True], "\"Add to Custom Colors\" does not fit its button on one line: %r" % lines)
    dialog = page.box(OPEN_DIALOG)
    check(dialog[0] >= 0 and dialog[1] >= 0 and dialog[0] + dialog[2] <= view[0] and dialog[1] + dialog[3] <= view[1],
          "the colour dialog at %r does not fit the viewport %r" % (dialog, view))


# A phone's screen in CSS pixels at its ratio (WebKitGTK's window is no
# narrower than 447), and how much of a dragged title bar stays on it.
PHONE = {"width": 360, "height": 740, "ratio": 3, "touch": True}
TABLET = {"width": 768, "height": 1024, "ratio": 2, "touch": True}
PHONE_WITH_KEYBOARD = (360, 400)
GRIP = 48
MODAL_TITLE = OPEN_DIALOG + "/div[contains(@class, 'wc-modal-title')]"


def in_visual_viewport(page):
    """Waits until the open dialog lies wholly in the visual viewport (to
    half a device pixel, to which the viewport's edges are rounded);
    returns the dialog's box and the viewport's, in CSS pixels."""
    page.wait("var d = document.querySelector('dialog[open]').getBoundingClientRect(), v = visualViewport;"
              "var e = 0.5 / devicePixelRatio;"
              "return d.left >= v.offsetLeft - e && d.top >= v.offsetTop - e &&"
              "  d.right <= v.offsetLeft + v.width + e && d.bottom <= v.offsetTop + v.height + e")
    view = page.run("var v = visualViewport; return [v.offsetLeft, v.offsetTop, v.width, v.height]")
    return page.box(OPEN_DIALOG), view


def wholly_in_viewport(page):
    window = page.box("//div[contains(@class, 'wc-window')]")
    view = page.run("return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
    e = 0.5 / page.ratio()  # the edges are whole device pixels, summed in floating point
    check(window[0] >= 0 and window[1] >= 0 and window[0] + window[2] <= view[0] + e and window[1] + window[3] <= view[1] + e,
          "the window at %r is not wholly in the viewport %r" % (window, view))


def tap_z_and_start(page):
    """Taps the axis Z, then the start; returns once a frame is shown."""
    page.click(radio("Z"))
    page.wait("var a = document.querySelector('input[type=radio]:checked'); return a && a.parentNode.textContent == 'Z'")
    page.click(button(START))
    page.wait_frames(1)


def case_tablet(page, frames):
    """A tablet at ratio 2, by taps: the window as at 100 % with every
    pixel a 2×2 block, wholly on the screen; Z and the start tapped give
    wirecube-frames' very pictures of a turn about z; the colour dialog
    opens wholly on the screen, and a swatch tapped, then OK, is taken."""
    wholly_in_viewport(page)
    client = tuple(page.run("var r = document.querySelector('.wc-client').getBoundingClientRect();"
                            "return [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)]"))
    check(client == frames.layout(26)["Form1"][2:], "the client area is %r device pixels, not the layout doubled" % (client,))
    tap_z_and_start(page)
    shown, rgb = page.drawing()
    check(frames.matching(rgb, "axis Z; start; tick %d", shown) is not None,
          "the drawing after %d frames is not wirecube-frames' picture of a turn about z" % shown)
    page.shown_frame(2)
    open_colour_dialog(page)
    in_visual_viewport(page)
    page.click(swatch("#FF0000"))
    page.click(OPEN_DIALOG + "//button[contains(@class, 'wc-ok')]")
    page.wait("return !document.querySelector('dialog[open]')")
    background_is(page, (0xFF, 0x00, 0x00))


def case_phone(page, frames):
    """A phone, by taps and touch drags where the engine has touch: Z and
    the start tapped turn the cube about z; the colour dialog opens wholly on the screen, and is placed on it again as
    an on-screen keyboard takes part of it; its title bar drags it, not
    the focus, and never out of reach; a tap on a swatch, then OK, takes
    the colour. The window is as large as the phone's width has room for:
    wholly on the screen, its pictures magnified by 2 (the ratio of 3
    capped near 2.35), each line of the drawing two device pixels wide."""
    wholly_in_viewport(page)
    tap_z_and_start(page)
    # WebKitGTK lays the magnified canvas out a fraction of a device pixel
    # off at ratio 3 (its layout unit, 1/64 of a CSS pixel, holds no third
    # of one; 4.97 device pixels in, not 5): its blocks are not compared.
    if page.engine.name in PICTURE_CHECKED:
        page.shown_frame(2)
    open_colour_dialog(page)
    dialog, view = in_visual_viewport(page)
    bar = page.box(MODAL_TITLE)
    grab = (bar[0] + 20, bar[1] + bar[3] / 2)
    page.engine.drag(grab, (grab[0] - 30, grab[1] + 60))
    moved = page.box(OPEN_DIALOG)
    # The dialog lands on whole device pixels.
    check(abs(moved[0] - dialog[0] + 30) < 1 / page.ratio() and abs(moved[1] - dialog[1] - 60) < 1 / page.ratio(),
          "a drag by (-30, 60) took the dialog from %r to %r" % (dialog, moved))
    check(page.run("return document.activeElement.value") == "#000080", "the drag took the focus off navy's swatch")
    page.click(swatch("#FF0000"))
    page.click(OPEN_DIALOG + "//button[contains(@class, 'wc-ok')]")
    page.wait("return !document.querySelector('dialog[open]')")
    background_is(page, (0xFF, 0x00, 0x00))
    # Shown again, then the keyboard comes up.
    open_colour_dialog(page)
    page.engine.set_viewport(*PHONE_WITH_KEYBOARD)
    page.wait("return visualViewport.height <= arguments[0]", PHONE_WITH_KEYBOARD[1])
    dialog, view = in_visual_viewport(page)
    # Dragged as far as the finger goes, to the bottom right corner: a grip
    # of the dialog stays, and all of its title bar's height.
    bar = page.box(MODAL_TITLE)
    grab = (bar[0] + 20, bar[1] + bar[3] / 2)
    right, bottom = view[0] + view[2], view[1] + view[3]
    page.engine.drag(grab, (right - 2, bottom - 2))
    dialog, bar = page.box(OPEN_DIALOG), page.box(MODAL_TITLE)
    check(abs(dialog[0] + GRIP - right) < 1 / page.ratio() and abs(bar[1] + bar[3] - bottom) < 1 / page.ratio(),
          "dragged to the corner, the dialog lies at %r, its title bar at %r in the viewport %r" % (dialog, bar, view))


# Zoomed out, the ratios at which the window would otherwise be laid out
# smaller than designed, in a browser's window tall enough for the whole
# window at 100 % (545 device pixels and the frame are 860 CSS pixels at
# 67 %).
ZOOMED_OUT = (0.9, 0.67)
ZOOMED_OUT_WINDOW = {"width": 1280, "height": 1100}


def case_zoomed_out(page, frames):
    """Zoomed out, the window is laid out as at 100 %, never smaller: the
    cube, whose size is fixed, turns about ZYX for 70 frames without a line
    on the drawing's edges."""
    designed = frames.layout()["Form1"][2:]
    client = tuple(page.run("var r = document.querySelector('.wc-client').getBoundingClientRect();"
                            "return [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)]"))
    check(client == designed, "at %g the client area is %r device pixels, not %r" % (page.ratio(), client, designed))
    page.click('//label[span[text()="ZYX"]]')
    page.click(button(START))
    seen, touching = set(), 0
    while len(seen) < 70:
        page.wait_frames(max(seen, default=0) + 1)
        shown, rgb = page.drawing()
        if shown in seen:
            continue
        seen.add(shown)
        rows = as_rows(rgb, designed[0])
        edges = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
        touching += YELLOW in edges
    check(touching == 0, "at %g, lines reach the drawing's edges in %d of 70 frames" % (page.ratio(), touching))


FRAME_GREY = (160, 160, 160)


def case_legend(page, frames):
    """Each group box's caption leaves its frame's top-right corner to be
    seen, and shows whole."""
    page.painted()
    shot = page.engine.screenshot()
    boxes = page.run(
        "return Array.prototype.map.call(document.querySelectorAll('.wc-group'), function(g) {"
        "  var f = g.querySelector('.wc-frame').getBoundingClientRect(), l = g.querySelector('legend');"
        "  return [l.textContent, Math.round(f.top), Math.round(f.right), l.scrollWidth <= l.clientWidth]; })")
    check(len(boxes) == 3, "%d group boxes" % len(boxes))
    for caption, top, right, whole in boxes:
        # The corner, and the pixel of the top line before it.
        corner = [shot.pixel(x, top) for x in range(right - 2, right)]
        check(corner == [FRAME_GREY] * 2, "%r covers its frame's corner: %r" % (caption, corner))
        check(whole, "%r is cut short" % caption)


def case_hidden_tab(page, frames):
    """A hidden page ticks as the browser lets it; shown again it is back
    at ten frames a second at once, with no burst of the frames it missed."""
    page.run("window.wcTimes = []; window.wcShown = [];"
             "new MutationObserver(function() { wcTimes.push(performance.now()); })"
             ".observe(%s, {attributes: true, attributeFilter: ['data-frames']});"
             "document.addEventListener('visibilitychange', function() {"
             "  wcShown.push([document.visibilityState, performance.now()]); });" % DRAWING)
    page.click(button(START))
    page.wait_frames(3)
    page.engine.hide()
    time.sleep(5)  # the time the page spends hidden
    page.engine.show()
    page.wait("return document.visibilityState == 'visible' && wcShown.length >= 2")
    changes = page.run("return wcShown")
    check([state for state, _ in changes[:2]] == ["hidden", "visible"], "the page was not hidden: %r" % changes)
    hidden_at, shown_at = changes[0][1], changes[1][1]
    page.wait("var since = arguments[0] + 2500; return wcTimes.some(function(t) { return t > since; })", shown_at)
    times = page.run("return wcTimes")
    while_hidden = [t for t in times if hidden_at < t < shown_at]
    check(len(while_hidden) <= (shown_at - hidden_at) / 1000 + 2,
          "%d frames in %d ms hidden: the browser did not slow the hidden page" % (len(while_hidden), shown_at - hidden_at))
    after = [t for t in times if shown_at < t <= shown_at + 2500]
    # About 25; a busy machine may drop some, but a page still slowed
    # would show 2 or 3, and one catching up on what it missed more.
    check(12 <= len(after) <= 27, "%d frames in the 2.5 s after the page was shown, not about 25" % len(after))
    bursts = [after[i:i + 3] for i in range(len(after) - 2) if after[i + 2] - after[i] < 100]
    check(not bursts, "frames came in a burst after the page was shown: %r" % bursts[:1])


CASES = {
    "spins": ENGINES,
    "keyboard": ENGINES,
    "colour_dialog": ENGINES,
    "dialog_focus": ENGINES,
    "speed_limits": ENGINES,
    "close": ENGINES,
    "names": ENGINES,
    "legend": ENGINES,
    "small_viewport": ENGINES,
    "phone": ENGINES,
    "tablet": ENGINES,
    "density": ENGINES,
    "zoomed_out": ("chromium",),
    # Chromium's ratio changes only under its emulation, which draws no
    # real screen's pixels.
    "ratio_change": ("firefox",),
    "hidden_tab": ("chromium", "firefox"),
    "accessibility": ("chromium",),
}


def browser_options(engine, name):
    """How the browser is started for a case."""
    if name == "small_viewport":
        return {"width": 400, "height": 600}  # as near as the browser's window goes
    if name == "phone":
        return PHONE
    if name == "tablet":
        return TABLET
    if name == "hidden_tab":
        return {"throttled": True}
    return {}


def run_case(name, engine_name, url, frames):
    case = globals()["case_" + name]
    if name == "zoomed_out":
        for ratio in ZOOMED_OUT:
            with launch(engine_name, ratio=ratio, **ZOOMED_OUT_WINDOW) as engine:
                case(Page(engine, url), frames)
        return
    if name != "density":
        with launch(engine_name, **browser_options(engine_name, name)) as engine:
            case(Page(engine, url), frames)
        return
    how, ratios = DENSITY_RUNS[engine_name]
    if how == "change":
        with launch(engine_name) as engine:
            page = Page(engine, url)
            for ratio in ratios:
                engine.set_ratio(ratio)
                page.load()
                case(page, frames)
    else:
        for ratio in ratios:
            with launch(engine_name, ratio=ratio) as engine:
                case(Page(engine, url), frames)


def main(argv):
    if argv[1:] == ["--list"]:
        for name, engines in CASES.items():
            for engine in engines:
                print(engine, name)
        return 0
    site, host_frames, engine_name, name = argv[1:5]
    try:
        with tempfile.TemporaryDirectory() as work, served(site) as url:
            run_case(name, engine_name, url, Frames(host_frames, work))
    except Unsupported as reason:
        print("skipped: %s" % reason)
        return 0
    except Failure as failure:
        print("FAIL (%s): %s" % (engine_name, failure))
        return 1
    print("PASS (%s): %s" % (engine_name, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
