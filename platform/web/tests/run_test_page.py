#!/usr/bin/python3
"""Runs a test program built as a page in a browser (Chromium unless
--engine names another of engines.py), as CTest runs any test program:
serves the page's folder on 127.0.0.1, opens the page with the arguments as
its query, prints what the program prints as it goes (GoogleTest names each
test and why one failed), and exits with the program's status.

    run_test_page.py FOLDER PAGE [--engine NAME] [--timeout SECONDS] [PROGRAM ARGUMENTS...]
"""
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from engines import launch  # noqa: E402
from chromium import served  # noqa: E402


def main(argv):
    folder, page, rest = argv[1], argv[2], argv[3:]
    timeout, engine_name = 600.0, "chromium"
    while rest[:1] in (["--timeout"], ["--engine"]):
        if rest[0] == "--timeout":
            timeout = float(rest[1])
        else:
            engine_name = rest[1]
        rest = rest[2:]
    query = "?" + urllib.parse.quote("&".join(rest)) if rest else ""
    with served(folder) as url, launch(engine_name) as engine:
        engine.open(url + page + query)
        deadline = time.monotonic() + timeout
        status = None
        while status is None:
            for line in engine.run("return (window.wirecubeOutput || []).splice(0)"):
                print(line, flush=True)
            status = engine.run("return document.documentElement.getAttribute('data-wirecube-tests')")
            if status is None:
                if time.monotonic() > deadline:
                    print("%s did not finish within %g s" % (page, timeout), flush=True)
                    status = "timeout"
                    break
                time.sleep(0.2)
        for line in engine.run("return (window.wirecubeOutput || []).splice(0)"):
            print(line, flush=True)
        if status != "0" and engine.name == "chromium":
            for entry in engine.driver.get_log("browser"):
                print("browser: %s" % entry["message"], flush=True)
    return 0 if status == "0" else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
