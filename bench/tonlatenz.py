#!/usr/bin/env python3
"""Key to sound of the real game in a 640 x 480 window, with a sound card that plays in real time.

python3 tonlatenz.py GAMEFOLDER CARD [PRESSES] [RUNS] [SETTINGS...]

CARD is the preloaded stakko_tonkarte: ALSA's file device paced like a real card, which tells for
every piece written when its first frame is heard. The music is set silent, so that the only sound is
the cursor's click: Down and Up are pressed in turn in the main menu, and for each press the time from
the key sent to the click's first audible frame is taken. Also the frames the card got per second of
wall time (a real card needs 44100) and its underruns (gaps a player hears). Median and 90th
percentile of PRESSES presses per run (default 30), for RUNS runs (default 3). SETTINGS are lines
added to settings.ini (for comparing buffer sizes: "[sound]" "alsa_fragsize = 2048").
"""
import os
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import szenarien  # noqa: E402
from stakko_e2e import Sitzung  # noqa: E402

RATE = 44100
SCHWELLE = 328  # 1 % of full scale: the click has begun
STILL = 0.05    # seconds of silence before a frame that counts as the start of a click
ABSTAND = 0.35  # seconds between presses: each click (80 ms) is over before the next key


def zeitplan(pfad):
    """The card's log: (frames written before a piece, when its first frame is heard, in seconds)."""
    with open(pfad) as datei:
        return [(int(a), int(b) / 1e9) for a, b in (zeile.split() for zeile in datei if zeile.strip())]


def gehoert(plan, frame):
    """When frame FRAME of the sound file is heard."""
    zeit = None
    for anfang, beginn in plan:
        if anfang > frame:
            break
        zeit = beginn + (frame - anfang) / RATE
    return zeit


def einsaetze(pfad):
    """The first audible frame of every click: loud after STILL seconds of silence (left channel)."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    werte = struct.unpack("<%dh" % (len(daten) // 2), daten[:len(daten) // 2 * 2])[0::2]
    ergebnis, leise = [], 0
    for frame, wert in enumerate(werte):
        if abs(wert) >= SCHWELLE:
            if leise >= STILL * RATE:
                ergebnis.append(frame)
            leise = 0
        else:
            leise += 1
    return ergebnis


def ein_lauf(spielordner, karte, anzahl, zusatz):
    einstellungen = szenarien.EINSTELLUNGEN.replace("[screen]", "[game]\nbgmvolume = 0\n[screen]") + zusatz
    with Sitzung(spielordner, einstellungen) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        bericht = os.path.join(spiel.ordner, "karte.txt")
        plan = os.path.join(spiel.ordner, "zeiten.txt")
        szenarien.alsa_einrichten(spiel, szenarien.ALSA_STEREO % ton)
        spiel.zusatzumgebung.update({"LD_PRELOAD": karte, "STAKKO_TONKARTE": bericht, "STAKKO_TONKARTE_ZEITEN": plan})
        szenarien.bis_zum_hauptmenue(spiel)
        time.sleep(1.5)
        vorher = [int(w) for w in open(bericht).read().split()]
        anfang = time.monotonic()
        spiel.x("xdotool", "windowfocus", "--sync", spiel.fenster, pruefen=False)
        gesendet = []
        for n in range(anzahl):
            taste = "Down" if n % 2 == 0 else "Up"
            gesendet.append(time.monotonic())
            spiel.x("xdotool", "keydown", taste)
            time.sleep(5 / 60)
            spiel.x("xdotool", "keyup", taste)
            time.sleep(ABSTAND)
        time.sleep(0.5)
        dauer = time.monotonic() - anfang
        nachher = [int(w) for w in open(bericht).read().split()]
        plan = zeitplan(plan)
        gehoerte = [gehoert(plan, f) for f in einsaetze(ton)]
    latenzen = []
    for zeit in gesendet:
        folgende = [g for g in gehoerte if g is not None and zeit <= g < zeit + ABSTAND + 5 / 60]
        if folgende:
            latenzen.append(1000 * (folgende[0] - zeit))
    return sorted(latenzen), (nachher[0] - vorher[0]) / dauer, nachher[1] - vorher[1], anzahl - len(latenzen)


def main():
    spielordner, karte = sys.argv[1], os.path.abspath(sys.argv[2])
    anzahl = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    runden = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    zusatz = "".join(zeile + "\n" for zeile in sys.argv[5:])
    szenarien.SPIELORDNER = spielordner
    for _ in range(runden):
        werte, rate, luecken, ohne = ein_lauf(spielordner, karte, anzahl, zusatz)
        if not werte:
            print("no click heard (%d presses)" % anzahl)
            continue
        print("key to sound: median %6.1f ms, p90 %6.1f ms, min %6.1f, max %6.1f (%d presses, %d unheard); "
              "card fed %5.0f frames/s, %d underruns" % (
                  werte[len(werte) // 2], werte[int(len(werte) * 0.9)], werte[0], werte[-1], len(werte), ohne,
                  rate, luecken))


if __name__ == "__main__":
    main()
