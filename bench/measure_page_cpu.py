#!/usr/bin/python3
"""Chromium's CPU for the page while the cube spins, against the page a web
developer would write instead (bench/canvas_peer.html: the same labelled
controls, a canvas 2D context stroking the same segments every 100 ms).
Each run starts a fresh headless Chromium, loads one page, presses its start
button, lets it settle, then sums the user and system time of every process
of the browser over SECONDS; the two pages are taken in turn (A B A B ...)
so that a slow spell of the machine falls on both. Figures are medians of
ROUNDS runs each; they never fail on a slow machine.

    bench/measure_page_cpu.py SITE_FOLDER FRAMES [SECONDS] [ROUNDS]

SITE_FOLDER is the page's folder of a Release WebAssembly build (what
scripts/run.sh --web makes); FRAMES a wirecube-frames program, whose trace
the peer paints in its layout.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from chromium import browser, served, wait_for  # noqa: E402
import processes  # noqa: E402  (beside this file)

TICKS = os.sysconf("SC_CLK_TCK")
START = "Поехали!!!"


def descendants(pid):
    """pid and every process below it."""
    children = {}
    for child, parent in processes.parents().items():
        children.setdefault(parent, []).append(child)
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            pass
    return total


# How many frames the page has shown: ours counts them on its canvas, the
# peer on its body.
FRAMES = ("var c = document.querySelector('canvas[data-frames]') || document.body;"
          "return Number(c.getAttribute('data-frames') || 0)")


def measure(url, start_xpath, seconds):
    """Percent of one core that the whole browser used while the page spun,
    and the frames it showed meanwhile."""
    with browser() as driver:
        driver.get(url)
        wait_for(driver, "return document.evaluate(arguments[0], document, null, 9, null).singleNodeValue",
                 60, start_xpath)
        driver.execute_script("document.evaluate(arguments[0], document, null, 9, null).singleNodeValue.click()",
                              start_xpath)
        time.sleep(2)
        processes = descendants(driver.service.process.pid)
        frames = driver.execute_script(FRAMES)
        before, started = cpu_ticks(processes), time.monotonic()
        time.sleep(seconds)
        used, spent = cpu_ticks(processes) - before, time.monotonic() - started
        return 100.0 * used / TICKS / spent, driver.execute_script(FRAMES) - frames


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().split("\n\n")[1])
        return 2
    site, frames = argv[1], argv[2]
    seconds = float(argv[3]) if len(argv) > 3 else 20
    rounds = int(argv[4]) if len(argv) > 4 else 3
    folder = tempfile.mkdtemp(prefix="wirecube-pages-")
    try:
        shutil.copytree(site, os.path.join(folder, "page"))
        peer = os.path.join(folder, "peer")
        os.mkdir(peer)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "canvas_peer.html"),
                    os.path.join(peer, "index.html"))
        with open(os.path.join(peer, "frames.trace"), "w") as trace:
            subprocess.run([frames, "--script", "start; tick 600"], stdout=trace, check=True)
        with open(os.path.join(peer, "layout.txt"), "w") as layout:
            subprocess.run([frames, "--layout"], stdout=layout, check=True)
        pages = [("canvas 2D peer", "peer/index.html", "//button[@id='start']"),
                 ("wirecube page", "page/index.html", "//button[normalize-space(.)='%s']" % START)]
        figures = {name: [] for name, _, _ in pages}
        shown = {name: 0 for name, _, _ in pages}
        with served(folder) as url:
            for _ in range(rounds):
                for name, path, start in pages:
                    cpu, frames = measure(url + path, start, seconds)
                    figures[name].append(cpu)
                    shown[name] += frames
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("Headless Chromium, every process of the browser, spinning; medians of %d runs of %g s, in turn:"
          % (rounds, seconds))
    for name, _, _ in pages:
        print("  %-16s %6.2f %% of a core  (%s); %d frames shown" % (
            name, statistics.median(figures[name]), ", ".join("%.2f" % f for f in figures[name]), shown[name]))
    ratio = statistics.median(figures["wirecube page"]) / statistics.median(figures["canvas 2D peer"])
    print("The page over the canvas 2D peer: %.2f x  (<= 1.0)" % ratio)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
