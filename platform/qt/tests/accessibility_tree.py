"""The window as a screen reader reads it, through AT-SPI with pyatspi.

Finds the program (by its process id) on the accessibility bus, checks the
tree of what it shows there against the one a screen reader should read,
role and name of every object, then presses "Поехали!!!" through its
action, as a screen reader's user would. Prints what differs and exits 1
when anything does.

    accessibility_tree.py PID
"""
import sys
import time

import pyatspi

# Role and name of each object the window shows, and its children, in
# order: the window named by its caption, the drawing named by what it
# shows (the small picture on the panel only decorates it and is not
# there), the panel as an unnamed pane, the controls by their captions,
# but for the speed buttons, whose signs are read as what they do.
EXPECTED = ("frame", "=)", [
    ("image", "Wireframe cube", []),
    ("panel", "", [
        ("push button", "Поехали!!!", []),
        ("panel", "Вокруг чего", [
            ("radio button", "X", []),
            ("radio button", "Y", []),
            ("radio button", "Z", []),
            ("radio button", "ZYX", []),
        ]),
        ("panel", "Скорость", [
            ("push button", "Faster", []),
            ("push button", "Slower", []),
        ]),
        ("panel", "Цвета", [
            ("push button", "Фона", []),
            ("push button", "Кубика", []),
        ]),
    ]),
])
CHECKED = "ZYX"  # the axis chosen at the start
START = "Поехали!!!"
WAIT_SECONDS = 30


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_program(pid):
    """The program's application object, once it shows its window."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        time.sleep(0.1)
    fail(f"the program (process {pid}) did not show a window on the accessibility bus")


def read(accessible):
    return (accessible.getRoleName(), accessible.name, [read(child) for child in accessible])


def lines(tree, depth=0):
    role, name, children = tree
    yield f"{'  ' * depth}{role} {name!r}"
    for child in children:
        yield from lines(child, depth + 1)


def find(accessible, role, name):
    if accessible.getRoleName() == role and accessible.name == name:
        return accessible
    for child in accessible:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def main():
    app = find_program(int(sys.argv[1]))
    if app.childCount != 1:
        fail(f"the program shows {app.childCount} top-level objects, not its one window")
    window = app[0]
    tree = read(window)
    if tree != EXPECTED:
        fail("the window reads\n" + "\n".join(lines(tree)) + "\nnot\n" + "\n".join(lines(EXPECTED)))

    for item in ("X", "Y", "Z", "ZYX"):
        checked = find(window, "radio button", item).getState().contains(pyatspi.STATE_CHECKED)
        if checked != (item == CHECKED):
            fail(f"radio button {item} reads as {'checked' if checked else 'not checked'}")

    button = find(window, "push button", START)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{START} offers the actions {names}, not Press")
    if not action.doAction(names.index("Press")):
        fail(f"{START} refused its Press action")


main()
