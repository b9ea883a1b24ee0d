#!/usr/bin/python3
"""Serves the program's page folder on http://127.0.0.1:PORT/ (a free port
unless one is given) and prints the address. With --screenshot FILE it
also opens the page in headless Chromium, presses "Поехали!!!", lets the
cube spin for three seconds and saves a picture of the window, then ends;
without, it serves until interrupted.

    serve_page.py FOLDER [--port PORT] [--screenshot FILE]
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import browser, served, wait_for  # noqa: E402


def screenshot(url, path):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    with browser() as driver:
        driver.get(url)
        wait_for(driver, "return document.documentElement.getAttribute('data-wirecube-state') == 'running'", 60)
        start = driver.find_element(By.XPATH, '//button[text()="Поехали!!!"]')
        ActionChains(driver).move_to_element(start).click().perform()
        wait_for(driver, "var c = document.querySelector('.wc-client > .wc-image canvas');"
                 "return c && Number(c.getAttribute('data-frames')) >= 30", 60)
        # The mouse moves off the button, as a user's would, to leave it plain.
        ActionChains(driver).move_by_offset(0, -300).perform()
        driver.find_element(By.CSS_SELECTOR, ".wc-window").screenshot(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    with served(args.folder, args.port) as url:
        print("wirecube is served on %s" % url, flush=True)
        if args.screenshot:
            screenshot(url, args.screenshot)
            print("Screenshot of the spinning cube: %s" % args.screenshot)
            return 0
        print("Press Ctrl+C to stop.", flush=True)
        try:
            while True:
                time.sleep(3600)
        except KeyboardInterrupt:
            return 0


if __name__ == "__main__":
    sys.exit(main())
