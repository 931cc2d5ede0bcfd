"""What an installed Stakkomat must look like, shared by the install test and the package test."""
import hashlib
import os
import stat
import struct
import zlib

# Below the prefix.
STARTER = "games/stakkomat"
PROGRAMM = "lib/games/stakkomat/stakkomat"
DATEN = "share/games/stakkomat"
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
    return [os.path.join(praefix, t) for t in (STARTER, os.path.dirname(PROGRAMM), DATEN, DESKTOP, METAINFO,
                                                HANDBUCH)] + \
        [os.path.join(praefix, "share/icons/hicolor/%dx%d/apps/stakkomat.png" % (n, n)) for n in SYMBOLGROESSEN]


def nur_lesbar(praefix):
    """No installed file may be written by anyone, its owner included: the users' folders link to them."""
    for wurzel in installierte_dateien(praefix):
        pfade = [wurzel] if os.path.isfile(wurzel) else \
            [os.path.join(o, d) for o, _, ds in os.walk(wurzel) for d in ds]
        pruefen(pfade, "nothing installed at " + wurzel)
        for pfad in pfade:
            modus = stat.S_IMODE(os.lstat(pfad).st_mode)
            pruefen(not modus & 0o222, "%s is writable (mode %o)" % (pfad, modus))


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


def spielerordner_pruefen(ordner, praefix):
    """The user's game folder: its own copy of the program, links to every installed data file, the two
    custom folders; nothing in it leads back into the installation except the links."""
    programm = os.path.join(ordner, "stakkomat")
    pruefen(os.path.isfile(programm) and not os.path.islink(programm), "no program copy in " + ordner)
    with open(programm, "rb") as kopie, open(os.path.join(praefix, PROGRAMM), "rb") as original:
        pruefen(kopie.read() == original.read(), "the program copy differs from the installed program")
    for teil in ("graphics/custom", "music/custom"):
        pfad = os.path.join(ordner, teil)
        pruefen(os.path.isdir(pfad) and not os.path.islink(pfad), "no folder " + pfad)
    daten = os.path.realpath(os.path.join(praefix, DATEN))
    for teil in ("graphics", "sounds", "music", "language"):
        pfad = os.path.join(ordner, teil)
        pruefen(os.path.isdir(pfad) and not os.path.islink(pfad), pfad + " is not a folder of the user's")
        installiert = sorted(n for n in os.listdir(os.path.join(daten, teil))
                             if os.path.isfile(os.path.join(daten, teil, n)))
        pruefen(installiert, "nothing installed in " + teil)
        for name in installiert:
            link = os.path.join(pfad, name)
            pruefen(os.path.islink(link) and os.path.realpath(link) == os.path.join(daten, teil, name),
                    "%s does not link to the installed file" % link)
    for code in SPRACHEN:
        pruefen(os.path.isfile(os.path.join(ordner, "language", "lang%s.lng" % code)), "no language " + code)
