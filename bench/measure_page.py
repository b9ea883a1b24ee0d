#!/usr/bin/python3
"""The page's figures: the size of what it loads (.wasm and .js, as built
and compressed with gzip -9) and the time from the start of loading to the
first frame that shows the window, in headless Chromium, median of RUNS
loads with the browser's cache off. Figures only: it never fails on a slow
machine.

    bench/measure_page.py [SITE_FOLDER] [RUNS]

SITE_FOLDER is the page's folder of a Release WebAssembly build (default
the one scripts/run.sh --web makes).
"""
import glob
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from chromium import browser, served, wait_for  # noqa: E402


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    site = argv[1] if len(argv) > 1 else (glob.glob(os.path.join(root, "build-web-release", "wirecube-*-web")) or [""])[0]
    runs = int(argv[2]) if len(argv) > 2 else 9
    if not os.path.isdir(site):
        print("No page folder: build one with scripts/run.sh --web, or name it.")
        return 2
    print("%-14s %10s %12s" % ("file", "bytes", "gzip -9"))
    for name in ["wirecube.wasm", "wirecube.js", "index.html"]:
        data = open(os.path.join(site, name), "rb").read()
        packed = subprocess.run(["gzip", "-9", "-c", os.path.join(site, name)], check=True, capture_output=True).stdout
        print("%-14s %10d %12d" % (name, len(data), len(packed)))
    painted, contentful = [], []
    with served(site) as url, browser() as driver:
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        for _ in range(runs):
            driver.get(url + "index.html")
            painted.append(wait_for(driver, "var m = performance.getEntriesByName('wirecube-window-painted');"
                                    "return m.length && m[0].startTime", 60))
            contentful.append(wait_for(driver, "var p = performance.getEntriesByName('first-contentful-paint');"
                                       "return p.length && p[0].startTime", 60))
    print("Load to the first paint of the window, median of %d loads (headless Chromium, from 127.0.0.1):" % runs)
    print("  the window: %.0f ms (%.0f to %.0f); the page's first paint of anything: %.0f ms"
          % (statistics.median(painted), min(painted), max(painted), statistics.median(contentful)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
