#!/usr/bin/env python3
"""Writes the fuzz_mld seed corpus from a built Ravlo.mld: a copy of it (the newest
version) and its forms in the two older versions, which store no locale tags and, in
the oldest, 8-bit texts in the ANSI code page (windows-1252 here).

usage: make_mld_corpus.py build/native/bin/Ravlo.mld tests/fuzz/corpus/mld
"""
import os
import struct
import sys


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def int(self):
        (value,) = struct.unpack_from("<i", self.data, self.pos)
        self.pos += 4
        return value

    def bool(self):
        self.pos += 1
        return self.data[self.pos - 1] != 0

    def ansi(self):
        n = max(self.int(), 0)
        self.pos += n
        return self.data[self.pos - n:self.pos]

    def wide(self):
        n = max(self.int(), 0)
        self.pos += 2 * n
        return self.data[self.pos - 2 * n:self.pos].decode("utf-16-le")


def read(data):
    r = Reader(data)
    assert r.ansi() == b"PKMLF" and r.int() == 768
    languages = [(r.wide(), r.ansi(), r.ansi(), r.int(), r.bool()) for _ in range(r.int())]
    captions = []
    for _ in range(r.int()):
        ident, name = r.int(), r.ansi()
        captions.append((ident, name, [r.wide() for _ in languages]))
    return languages, captions


def write(version, languages, captions):
    out = bytearray()
    integer = lambda v: out.extend(struct.pack("<i", v))
    def ansi(b):
        integer(len(b))
        out.extend(b)
    def wide(t):
        if version == 256:
            ansi(t.encode("cp1252", errors="replace"))
        else:
            b = t.encode("utf-16-le")
            integer(len(b) // 2)
            out.extend(b)
    ansi(b"PKMLF")
    integer(version)
    integer(len(languages))
    for name, symbol, tag, ident, default in languages:
        wide(name)
        ansi(symbol)
        if version == 768:
            ansi(tag)
        integer(ident)
        out.append(1 if default else 0)
    integer(len(captions))
    for ident, name, words in captions:
        integer(ident)
        ansi(name)
        for word in words:
            wide(word)
    return bytes(out)


def main():
    source, folder = sys.argv[1], sys.argv[2]
    with open(source, "rb") as f:
        data = f.read()
    languages, captions = read(data)
    assert write(768, languages, captions) == data
    os.makedirs(folder, exist_ok=True)
    for version in (768, 512, 256):
        with open(os.path.join(folder, "ravlo-%d.mld" % version), "wb") as f:
            f.write(write(version, languages, captions))


if __name__ == "__main__":
    main()
