"""The processes running now, read from /proc, for the benchmarks that
measure or wait on a browser's processes."""
import os


def parents():
    """Every process's parent: {pid: parent pid}. A process that ends while
    it is read is left out."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                found[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
    return found
