#!/usr/bin/python3
"""Runs a test program built as a page in headless Chromium, as CTest runs
any test program: serves the page's folder on 127.0.0.1, opens the page
with the arguments as its query, prints what the program prints as it goes
(GoogleTest names each test and why one failed), and exits with the
program's status.

    run_test_page.py FOLDER PAGE [--timeout SECONDS] [PROGRAM ARGUMENTS...]
"""
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from chromium import browser, served  # noqa: E402


def main(argv):
    folder, page, rest = argv[1], argv[2], argv[3:]
    timeout = 600.0
    if rest[:1] == ["--timeout"]:
        timeout, rest = float(rest[1]), rest[2:]
    query = "?" + urllib.parse.quote("&".join(rest)) if rest else ""
    with served(folder) as url, browser() as driver:
        driver.get(url + page + query)
        deadline = time.monotonic() + timeout
        status = None
        while status is None:
            for line in driver.execute_script("return (window.wirecubeOutput || []).splice(0)"):
                print(line, flush=True)
            status = driver.execute_script("return document.documentElement.getAttribute('data-wirecube-tests')")
            if status is None:
                if time.monotonic() > deadline:
                    print("%s did not finish within %g s" % (page, timeout), flush=True)
                    status = "timeout"
                    break
                time.sleep(0.2)
        for line in driver.execute_script("return (window.wirecubeOutput || []).splice(0)"):
            print(line, flush=True)
        if status != "0":
            for entry in driver.get_log("browser"):
                print("browser: %s" % entry["message"], flush=True)
    return 0 if status == "0" else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
