"""Where a push button of a running program lies on the screen, as a screen
reader finds it through AT-SPI: prints the centre of the first button named
NAME, in display pixels, for a mouse to click. Qt gives a button's extents
in its logical units, each UNIT display pixels.

    button_centre.py PID NAME UNIT
"""
import sys
import time

import pyatspi

WAIT_SECONDS = 30


def find(accessible, name):
    if accessible.getRoleName() == "push button" and accessible.name == name:
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), name)
        if found is not None:
            return found
    return None


def main(pid, name, unit):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                button = find(app, name)
            except Exception:  # a window that went away meanwhile
                continue
            if button is not None:
                box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print((box.x * 2 + box.width) * unit // 2, (box.y * 2 + box.height) * unit // 2)
                return 0
        time.sleep(0.2)
    print("no button named %r" % name, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2], int(sys.argv[3])))
