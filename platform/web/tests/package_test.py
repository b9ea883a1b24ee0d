#!/usr/bin/python3
"""The page's zip as a user gets it: one folder named for the zip holding
exactly the page (index.html, wirecube.js, wirecube.wasm) and README.txt
with the licence and the notices of the code of others; unpacked and
served, it runs in Chromium and fetches nothing but its own files.

    package_test.py ZIP VERSION LICENSE
"""
import os
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from chromium import browser, served, wait_for  # noqa: E402


def main(argv):
    path, version, license_path = argv[1], argv[2], argv[3]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    top = "wirecube-%s-web" % version
    check(os.path.basename(path) == top + ".zip", "the zip is called %s" % os.path.basename(path))
    with zipfile.ZipFile(path) as archive, tempfile.TemporaryDirectory() as work:
        files = sorted(name for name in archive.namelist() if not name.endswith("/"))
        expected = sorted("%s/%s" % (top, name) for name in ["README.txt", "index.html", "wirecube.js", "wirecube.wasm"])
        check(files == expected, "the zip holds %s; expected %s" % (files, expected))
        archive.extractall(work)
        folder = os.path.join(work, top)
        read = lambda name: open(os.path.join(folder, name), "rb").read()  # noqa: E731
        check(read("wirecube.wasm")[:4] == b"\0asm", "wirecube.wasm is not WebAssembly")
        page = read("index.html").decode()
        check('src="wirecube.js"' in page, "index.html does not load wirecube.js")
        check("http:" not in page and "https:" not in page, "index.html names another site")
        note = read("README.txt").decode()
        check("wirecube %s for the browser" % version in note, "README.txt does not name the version")
        check(open(license_path).read() in note, "README.txt does not hold LICENSE word for word")
        for notice in ["Sean Barrett", "Emscripten authors", "Rich Felker", "Apache License 2.0"]:
            check(notice in note, "README.txt lacks the notice naming %r" % notice)

        with served(folder) as url, browser() as driver:
            driver.get(url)
            try:
                wait_for(driver, "return document.documentElement.getAttribute('data-wirecube-state') == 'running'", 60)
            except TimeoutError as error:
                failures.append("the unpacked page does not run: %s" % error)
            fetched = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
            strangers = [name for name in fetched if not name.startswith(url)]
            check(not strangers, "the page fetched from elsewhere: %s" % strangers)

    for failure in failures:
        print("FAIL: %s" % failure)
    if not failures:
        print("PASS: %s, %d bytes" % (os.path.basename(path), os.path.getsize(path)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
