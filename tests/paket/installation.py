#!/usr/bin/env python3
"""make install, staged: python3 installation.py BUILDFOLDER.

Installs the built game below a scratch DESTDIR, validates the desktop entry, the metainfo and the
manual page with their standard tools, checks the icons and the files' modes, then runs the installed
program for a user without a display (the game finds its data, makes the player's folder and ends at
once) with each way of naming that folder, and for a player whose folder version 1.0.0 made.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import spielerordner as so
from spielerordner import Fehler, pruefen

PRAEFIX = "/usr/local"


def installieren(build, ziel):
    env = dict(os.environ, DESTDIR=ziel)
    subprocess.run(["cmake", "--install", build, "--prefix", PRAEFIX, "--strip"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    return ziel + PRAEFIX


def validieren(praefix):
    """Each file through its own tool; any complaint fails, warnings included."""
    pruefungen = [
        ["desktop-file-validate", os.path.join(praefix, so.DESKTOP)],
        ["appstreamcli", "validate", "--no-net", os.path.join(praefix, so.METAINFO)],
        ["man", "--warnings", "-l", os.path.join(praefix, so.HANDBUCH)],
    ]
    for befehl in pruefungen:
        ergebnis = subprocess.run(befehl, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                  env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        # man writes the page to stdout and its warnings to stderr; desktop-file-validate prints only
        # findings; appstreamcli prints findings as lines "E: ...", "W: ...", "I: ...", "P: ...".
        if befehl[0] == "man":
            befunde = ergebnis.stderr.strip()
        elif befehl[0] == "appstreamcli":
            befunde = "\n".join(z for z in ergebnis.stdout.splitlines() if z[:2] in ("E:", "W:", "I:"))
        else:
            befunde = (ergebnis.stdout + ergebnis.stderr).strip()
        pruefen(ergebnis.returncode == 0 and not befunde,
                "%s complains (%d):\n%s" % (befehl[0], ergebnis.returncode, ergebnis.stdout + ergebnis.stderr))
    with open(os.path.join(praefix, so.DESKTOP)) as datei:
        eintrag = datei.read()
    for zeile in ("Exec=stakkomat", "Icon=stakkomat", "Categories=Game;"):
        pruefen(zeile in eintrag, "the desktop entry lacks " + zeile)
    with open(os.path.join(praefix, so.METAINFO)) as datei:
        metainfo = datei.read()
    for teil in ("<description>", "<screenshot type=\"default\">", "stakkomat.desktop"):
        pruefen(teil in metainfo, "the metainfo lacks " + teil)


def starten(praefix, home, arbeit, xdg=None):
    """The installed program as a user would call it, without a display: the game finds its language
    files, reports that no window can be opened and ends. The working directory stays untouched."""
    env = {"HOME": home, "PATH": "/usr/bin:/bin"}
    if xdg is not None:
        env["XDG_DATA_HOME"] = xdg
    hier = tempfile.mkdtemp(prefix="arbeitsordner-", dir=arbeit)
    ergebnis = subprocess.run([os.path.join(praefix, so.PROGRAMM)], env=env, cwd=hier, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=60)
    pruefen("graphics library could not be started" in ergebnis.stdout,
            "the installed game did not find its data: %r" % ergebnis.stdout)
    pruefen(not os.listdir(hier), "the game wrote into the working directory: %s" % os.listdir(hier))


def spielerordner_und_upgrade(praefix, arbeit):
    vorher = so.abbild(so.installierte_dateien(praefix))
    home = os.path.join(arbeit, "home")
    os.makedirs(home)
    starten(praefix, home, arbeit)
    so.spielerordner_pruefen(os.path.join(home, ".local/share/stakkomat"))

    # An absolute XDG_DATA_HOME is used; a relative one is invalid and ignored.
    xdg = os.path.join(arbeit, "xdg")
    starten(praefix, home, arbeit, xdg)
    so.spielerordner_pruefen(os.path.join(xdg, "stakkomat"))
    starten(praefix, os.path.join(arbeit, "home2"), arbeit, "relativ/daten")
    so.spielerordner_pruefen(os.path.join(arbeit, "home2/.local/share/stakkomat"))

    # A player of 1.0.0: the old launcher's folder with the player's own files, then the new program.
    home3 = os.path.join(arbeit, "home3")
    os.makedirs(home3)
    ordner = os.path.join(home3, ".local/share/stakkomat")
    so.ordner_von_1_0_0(praefix, arbeit, lambda befehl: subprocess.run(
        befehl, env={"HOME": home3, "PATH": "/usr/bin:/bin"}, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        timeout=60))
    so.eigene_dateien_anlegen(ordner)
    links = so.links_zaehlen(ordner)
    pruefen(os.path.isfile(os.path.join(ordner, "stakkomat")), "the 1.0.0 launcher made no program copy")
    starten(praefix, home3, arbeit)
    so.upgrade_pruefen(ordner, praefix, links)
    pruefen(not so.unterschiede(vorher, so.abbild(so.installierte_dateien(praefix))),
            "playing changed the installation")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: installation.py BUILDFOLDER")
    arbeit = tempfile.mkdtemp(prefix="stakko-install-")
    try:
        praefix = installieren(os.path.abspath(sys.argv[1]), os.path.join(arbeit, "wurzel"))
        validieren(praefix)
        so.symbole_pruefen(praefix)
        so.debian_rechte(praefix, root=False)
        spielerordner_und_upgrade(praefix, arbeit)
    except Fehler as fehler:
        sys.exit("FAILED: %s" % fehler)
    finally:
        shutil.rmtree(arbeit, ignore_errors=True)
    print("passed")


if __name__ == "__main__":
    main()
