#!/usr/bin/env python3
"""The house drawn from its includes: python3 tools/hausplan.py [SOURCEFOLDER].

A module is the .h and the .cpp of one name in the source folders taken together; an arrow goes from
a module to every module whose header one of its files includes. The main loop's own file
app/SpielMain.cpp is left out as a starting point: its mode table includes every screen by design,
and every screen includes the loop's state (app/SpielMain.h) back. Prints every circle of modules
(a strongly connected set) with its arrows, and exits with 1 when there is one that is not in
NOCHOFFEN, or when one of NOCHOFFEN has changed or is gone (then the list is to be brought up to date).
Called by the test hausplan (tests/tools.cmake) and by hand to see the house.
"""
import os
import re
import sys

QUELLORDNER = ("app", "game", "settings", "text", "platform", "tools")
SCHLEIFE = "app/SpielMain.cpp"
EINBINDUNG = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# The circles still in the house, each as the modules it joins; a new circle, or one of these grown
# or shrunk, fails the check. Taken out as they are broken: none is left, so any circle fails.
NOCHOFFEN = []

def module_lesen(wurzel):
    """Every module with the modules it points at."""
    dateien = []
    for ordner in QUELLORDNER:
        for pfad, _, namen in os.walk(os.path.join(wurzel, ordner)):
            dateien += [os.path.relpath(os.path.join(pfad, n), wurzel) for n in namen if n.endswith((".h", ".cpp"))]
    module = {os.path.splitext(d)[0].replace(os.sep, "/"): set() for d in dateien}
    for datei in dateien:
        name = os.path.splitext(datei)[0].replace(os.sep, "/")
        if datei.replace(os.sep, "/") == SCHLEIFE:
            continue
        with open(os.path.join(wurzel, datei), encoding="utf-8", errors="replace") as quelle:
            for ziel in EINBINDUNG.findall(quelle.read()):
                ziel = os.path.splitext(ziel)[0]
                if ziel in module and ziel != name:
                    module[name].add(ziel)
    return module


def kreise(module):
    """The strongly connected sets of more than one module (Tarjan's way, without recursion)."""
    index, tiefst, stapel, auf_stapel, ergebnis = {}, {}, [], set(), []
    for start in sorted(module):
        if start in index:
            continue
        arbeit = [(start, iter(sorted(module[start])))]
        index[start] = tiefst[start] = len(index)
        stapel.append(start)
        auf_stapel.add(start)
        while arbeit:
            knoten, nachfolger = arbeit[-1]
            weiter = next(nachfolger, None)
            if weiter is None:
                arbeit.pop()
                if arbeit:
                    tiefst[arbeit[-1][0]] = min(tiefst[arbeit[-1][0]], tiefst[knoten])
                if tiefst[knoten] == index[knoten]:
                    kreis = []
                    while True:
                        m = stapel.pop()
                        auf_stapel.discard(m)
                        kreis.append(m)
                        if m == knoten:
                            break
                    if len(kreis) > 1:
                        ergebnis.append(sorted(kreis))
            elif weiter not in index:
                index[weiter] = tiefst[weiter] = len(index)
                stapel.append(weiter)
                auf_stapel.add(weiter)
                arbeit.append((weiter, iter(sorted(module[weiter]))))
            elif weiter in auf_stapel:
                tiefst[knoten] = min(tiefst[knoten], index[weiter])
    return sorted(ergebnis)


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    module = module_lesen(wurzel)
    gefunden = kreise(module)
    for kreis in gefunden:
        print("circle of %d modules:" % len(kreis))
        for m in kreis:
            print("   %s -> %s" % (m, ", ".join(z for z in sorted(module[m]) if z in kreis)))
    erwartet = sorted(sorted(k) for k in NOCHOFFEN)
    neu = [k for k in gefunden if k not in erwartet]
    weg = [k for k in erwartet if k not in gefunden]
    for kreis in neu:
        print("NEW circle: %s" % " ".join(kreis))
    for kreis in weg:
        print("gone or changed since the list was written (take it out of NOCHOFFEN): %s" % " ".join(kreis))
    print("%d modules, %d arrows, %d circles" % (len(module), sum(len(z) for z in module.values()), len(gefunden)))
    return 1 if neu or weg else 0


if __name__ == "__main__":
    sys.exit(main())
