#!/usr/bin/env python3
"""Writes every message of an MBOX archive as one file of a Maildir (cur/), for peers that index
Maildirs: the same messages, byte for byte apart from the separator lines and ">From " quoting.

Usage: mbox_to_maildir.py ARCHIVE.mbox MAILDIR
"""
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    archive, maildir = sys.argv[1], sys.argv[2]
    for sub in ("cur", "new", "tmp"):
        os.makedirs(os.path.join(maildir, sub), exist_ok=True)
    count = 0
    current = None

    def flush():
        nonlocal count
        if current is None:
            return
        count += 1
        with open(os.path.join(maildir, "cur", "%d.bench:2,S" % count), "wb") as out:
            out.writelines(current)

    with open(archive, "rb") as f:
        for line in f:
            if line.startswith(b"From "):
                flush()
                current = []
                continue
            if current is None:
                continue
            if line.startswith(b">From "):
                line = line[1:]
            current.append(line)
    flush()
    print(count)


if __name__ == "__main__":
    main()
