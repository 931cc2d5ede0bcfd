"""What an installed Stakkomat must look like, shared by the install test and the package test."""
import hashlib
import os
import stat
import struct
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))

# Below the prefix.
PROGRAMM = "games/stakkomat"
DATEN = "share/games/stakkomat"
DOKU = "share/doc/stakkomat"
DESKTOP = "share/applications/stakkomat.desktop"
METAINFO = "share/metainfo/io.github.stakkomat.Stakkomat.metainfo.xml"
HANDBUCH = "share/man/man6/stakkomat.6.gz"
SYMBOLGROESSEN = (16, 24, 32, 48, 64, 128, 256)
SPRACHEN = ("EN", "DE", "FR", "ES", "IT", "PT")


class Fehler(Exception):
    """The installation or the user's folder is not as it should be."""


def pruefen(bedingung, meldung):
    if not bedingung:
        raise Fehler(meldung)


def abbild(wurzeln):
    """Every file and folder below the given roots: path -> (type, mode, owner, contents hash)."""
    eintraege = {}
    for wurzel in wurzeln:
        for ordner, unterordner, dateien in os.walk(wurzel):
            for name in unterordner + dateien:
                pfad = os.path.join(ordner, name)
                info = os.lstat(pfad)
                inhalt = ""
                if stat.S_ISREG(info.st_mode):
                    with open(pfad, "rb") as datei:
                        inhalt = hashlib.sha256(datei.read()).hexdigest()
                elif stat.S_ISLNK(info.st_mode):
                    inhalt = os.readlink(pfad)
                eintraege[pfad] = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_uid, inhalt)
    return eintraege


def unterschiede(vorher, nachher):
    """Readable list of what changed between two pictures of a tree."""
    zeilen = []
    for pfad in sorted(set(vorher) | set(nachher)):
        if vorher.get(pfad) != nachher.get(pfad):
            zeilen.append("%s: %s -> %s" % (pfad, vorher.get(pfad), nachher.get(pfad)))
    return zeilen


def installierte_dateien(praefix):
    """The folders and files the package installs below the prefix (the roots for abbild)."""
    return [os.path.join(praefix, t) for t in (PROGRAMM, DATEN, DESKTOP, METAINFO, HANDBUCH, DOKU)] + \
        [os.path.join(praefix, "share/icons/hicolor/%dx%d/apps/stakkomat.png" % (n, n)) for n in SYMBOLGROESSEN]


def debian_rechte(praefix, root):
    """As Debian installs files: 0644, the program and every folder 0755, no links; owned by root
    where a package manager installed them (ROOT)."""
    programm = os.path.join(praefix, PROGRAMM)
    for wurzel in installierte_dateien(praefix):
        pfade = [wurzel] + [os.path.join(o, n) for o, ds, fs in os.walk(wurzel) for n in ds + fs]
        pruefen(os.path.exists(wurzel), "nothing installed at " + wurzel)
        for pfad in pfade:
            info = os.lstat(pfad)
            pruefen(not stat.S_ISLNK(info.st_mode), pfad + " is a link")
            erwartet = 0o755 if stat.S_ISDIR(info.st_mode) or pfad == programm else 0o644
            pruefen(stat.S_IMODE(info.st_mode) == erwartet,
                    "%s has mode %o, not %o" % (pfad, stat.S_IMODE(info.st_mode), erwartet))
            if root:
                pruefen((info.st_uid, info.st_gid) == (0, 0), pfad + " is not owned by root")


def png_lesen(pfad):
    """(width, height, RGBA bytes) of a PNG, checking every chunk's CRC and the zlib stream."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    pruefen(daten[:8] == b"\x89PNG\r\n\x1a\n", pfad + " is no PNG")
    pos, idat, kopf = 8, b"", None
    while pos < len(daten):
        laenge, typ = struct.unpack(">I4s", daten[pos:pos + 8])
        inhalt = daten[pos + 8:pos + 8 + laenge]
        (crc,) = struct.unpack(">I", daten[pos + 8 + laenge:pos + 12 + laenge])
        pruefen(zlib.crc32(typ + inhalt) == crc, "%s: bad CRC in %s" % (pfad, typ))
        if typ == b"IHDR":
            kopf = struct.unpack(">IIBBBBB", inhalt)
        elif typ == b"IDAT":
            idat += inhalt
        pos += 12 + laenge
    breite, hoehe, tiefe, farbtyp = kopf[:4]
    pruefen((tiefe, farbtyp) == (8, 6), "%s: not 8-bit RGBA" % pfad)
    roh = zlib.decompress(idat)
    pruefen(len(roh) == hoehe * (1 + 4 * breite), "%s: %d bytes of pixels" % (pfad, len(roh)))
    pixel = b"".join(roh[y * (1 + 4 * breite) + 1:(y + 1) * (1 + 4 * breite)] for y in range(hoehe))
    return breite, hoehe, pixel


def symbole_pruefen(praefix):
    for n in SYMBOLGROESSEN:
        pfad = os.path.join(praefix, "share/icons/hicolor/%dx%d/apps/stakkomat.png" % (n, n))
        breite, hoehe, pixel = png_lesen(pfad)
        pruefen((breite, hoehe) == (n, n), "%s is %dx%d" % (pfad, breite, hoehe))
        deckend = sum(1 for i in range(3, len(pixel), 4) if pixel[i] == 255)
        # The stack of cells covers a good part of the square, and its corners stay clear.
        pruefen(0.4 * n * n <= deckend <= 0.8 * n * n, "%s: %d of %d pixels opaque" % (pfad, deckend, n * n))
        pruefen(pixel[3] == 0, "%s: the top left corner is not clear" % pfad)


def programmdatei(pfad):
    with open(pfad, "rb") as datei:
        return datei.read(4) == b"\x7fELF"


def spielerordner_pruefen(ordner):
    """The player's folder of the installed game: the folders for the player's own files, and nothing
    in it that could run or that leads into the installation."""
    for teil in ("graphics/custom", "music/custom", "language"):
        pfad = os.path.join(ordner, teil)
        pruefen(os.path.isdir(pfad) and not os.path.islink(pfad), "no folder " + pfad)
    for unterordner, namen, dateien in os.walk(ordner):
        for name in namen + dateien:
            pfad = os.path.join(unterordner, name)
            pruefen(not os.path.islink(pfad), "a link in the player's folder: " + pfad)
            if os.path.isfile(pfad):
                pruefen(not os.stat(pfad).st_mode & 0o111 and not programmdatei(pfad),
                        "a program in the player's folder: " + pfad)


# A player's own files as version 1.0.0 kept them in the player's folder.
EIGENE = {"settings.ini": b"[system]\nlanguage = FR\n[screen]\nfullscreen = 0\n",
          "highscores.dat": b"".join(struct.pack("<iB", 900 - n, 16) + "Anna".encode("utf-32-le").ljust(83, b"\0")
                                     for n in range(10)),
          "graphics/custom/Meins[animate=2,9].tga": b"mine",
          "music/custom/Lied.ogg": b"song",
          "language/langXY.lng": b"\xef\xbb\xbf[name]=Mine\r\n"}


def ordner_von_1_0_0(praefix, arbeit, aufruf):
    """A player's folder as version 1.0.0 left it, with the player's own files in it: the launcher of
    1.0.0 (starter-1.0.0.in) pointed at this installation's program and data and run once by
    AUFRUF (a function that runs a command as the player, without a display). It copies the program
    into the folder and links every installed data file there, as it did at every start."""
    starter = os.path.join(arbeit, "stakkomat-1.0.0")
    with open(os.path.join(HIER, "starter-1.0.0.in")) as vorlage:
        text = vorlage.read()
    text = text.replace("@STAKKO_LAUNCHER_ZUM_PROGRAMM@", os.path.relpath(os.path.join(praefix, "games"), arbeit))
    text = text.replace("@STAKKO_LAUNCHER_ZU_DEN_DATEN@", os.path.relpath(os.path.join(praefix, DATEN), arbeit))
    with open(starter, "w") as datei:
        datei.write(text)
    os.chmod(starter, 0o755)
    ergebnis = aufruf(["sh", starter])
    return ergebnis


def eigene_dateien_anlegen(ordner, uid=None):
    """The player's own files, in the folders the 1.0.0 launcher made; owned by UID when given."""
    for name, inhalt in EIGENE.items():
        pfad = os.path.join(ordner, name)
        with open(pfad, "wb") as datei:
            datei.write(inhalt)
        if uid is not None:
            os.chown(pfad, uid, -1)


def upgrade_pruefen(ordner, praefix, links_vorher):
    """After the first start of the new version: the player's files unchanged, the program copy and
    the links into the installation gone, the rest of the player's folder in order."""
    pruefen(links_vorher > 0, "the 1.0.0 launcher made no links")
    for name, inhalt in EIGENE.items():
        with open(os.path.join(ordner, name), "rb") as datei:
            pruefen(datei.read() == inhalt, "the upgrade changed the player's " + name)
    pruefen(not os.path.lexists(os.path.join(ordner, "stakkomat")), "the 1.0.0 program copy is left")
    spielerordner_pruefen(ordner)


def links_zaehlen(ordner):
    return sum(1 for o, ds, fs in os.walk(ordner) for n in ds + fs if os.path.islink(os.path.join(o, n)))
