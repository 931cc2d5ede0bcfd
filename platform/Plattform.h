#pragma once
// The platform edge: the program's folder, file tests and listings, path mapping and the message box
// shown after the graphics library has shut down. Nothing outside this module knows the operating system.
#include <cstdint>
#include <string>
#include <vector>

// The folder of the running program, ending in '/'.
std::string PROGRAMMORDNER();
// Replaces the program folder and decides afresh, as at the start, where the data and the player's
// files are (tests point it at the generated game folder or at a staged installation).
void PROGRAMMORDNERSETZEN(const std::string& ORDNER);
// Maps a data path written with backslashes onto this platform's separator. The one place that does it.
std::string PFADUMSETZEN(const std::string& PFAD);
// Where a data path (relative, written with backslashes) lies. The game run from a folder with
// graphics/, sounds/, music/ and language/ beside the program finds everything there. The installed
// game (no data beside the program) reads the shipped data from PREFIX/share/games/stakkomat/, found
// from the program's own folder PREFIX/games/, and the player's backgrounds, music and language files
// from the player's folder (SPIELERDATEI); a language file the player has wins over the shipped one of
// the same name. Called by every loader.
std::string DATENPFAD(const std::string& RELATIV);
// Path of one of the player's own files ("settings.ini", "highscores.dat"): the name alone, in the
// working directory, for the game run from its folder; in the folder
// ${XDG_DATA_HOME:-~/.local/share}/stakkomat/ for the installed game. Called by the program entry for
// the settings file and by the highscore loading and saving.
std::string SPIELERDATEI(const std::string& NAME);
// Makes the installed game's player folder with its graphics/custom/, music/custom/ and language/
// folders, and clears out what the launcher of version 1.0.0 left in it: its copy of the program and
// its links into the installation; nothing else there is touched. Does nothing for the game run from
// its folder. Called by the program entry before the settings are read.
void SPIELERORDNEREINRICHTEN();
// The file names matching a data path pattern (as DATEIENAUFLISTEN); the installed game lists the
// player's folder after the shipped one, each name once. Called by the language choice.
std::vector<std::string> DATENAUFLISTEN(const std::string& MUSTER);
// True when a regular file exists at PFAD (backslashes mapped).
bool DATEIEXISTIERT(const std::string& PFAD);
// The file names (without folder) in the folder of MUSTER whose names match its wild-card part
// ('*' and '?'), in the order the directory listing returns them. Called by the language choice.
std::vector<std::string> DATEIENAUFLISTEN(const std::string& MUSTER);
// A modal message box with an OK button, shown after Allegro has shut down; falls back to stderr.
// Called by the program entry once per error report.
void NACHRICHTANZEIGEN(const std::string& TEXT);
// What reading one of the player's files found: its bytes, no file at all, or something that could
// not be read (a folder, a pipe or a device in its place, no permission, a read error, more bytes than
// the caller takes).
enum DATEILAGE : int32_t {
  DATEIGELESEN = 0,
  DATEIFEHLT = 1,
  DATEIUNLESBAR = 2,
};
// Replaces the file at PFAD by INHALT in one step: written beside it into a new file of a name of its
// own (made with O_EXCL, never through a link, so that nothing planted there is written through and no
// stale file is in the way), with the mode of the file it replaces, flushed to the disk and renamed
// over it, so that the old or the new contents are on disk at every moment. False when anything
// failed (the old file is then untouched). Called by the highscore and settings saving.
bool DATEIERSETZEN(const std::string& PFAD, const std::string& INHALT);
// Adds ZEILE (whole lines, each ending in a line feed) to the end of the file at PFAD in one write and
// flushes it to the disk; a file that is new or empty gets ANFANG before it in the same write. A file
// whose last line was cut off (a crash during an earlier write) gets a line feed first, so that the
// cut line stays a line of its own and the new one is whole. A write that fails (a full disk) is
// taken back to the old length: the lines before are never touched. False when anything failed.
// Called by the history of games.
bool DATEIANHAENGEN(const std::string& PFAD, const std::string& ANFANG, const std::string& ZEILE);
// Writes INHALT into a new file of a name of its own in the system's folder for temporary files
// (TMPDIR, else /tmp), readable only by the player, and gives its path in PFAD; false when it could
// not be written (nothing is left then). The caller removes it with DATEILOESCHEN. Called by the
// loader of the player's pictures for a copy the library can read safely.
bool ZWISCHENDATEISCHREIBEN(const std::string& INHALT, std::string& PFAD);
// Makes the folder PFAD (backslashes mapped) with every missing folder above it, readable only by the
// player. Called by the replay saving before it writes into replays/.
void ORDNERSICHERN(const std::string& PFAD);
// Removes the file at PFAD (backslashes mapped); false when it could not be removed. Called by the
// replay saving when it clears out old replays.
bool DATEILOESCHEN(const std::string& PFAD);
// Reads the whole regular file at PFAD (backslashes mapped) into INHALT (empty unless DATEIGELESEN); a
// file longer than HOECHSTENS bytes counts as unreadable. Never waits on a pipe planted there. Called
// by the replay reader, and by the settings file's and the highscore table's loading, which must tell
// a missing file from one they cannot read.
DATEILAGE DATEILESEN(const std::string& PFAD, size_t HOECHSTENS, std::string& INHALT);
// Nanoseconds of a clock that never jumps. Called by the frame pacing to count due ticks and frames.
int64_t UHRZEIT();
// Sleeps until UHRZEIT reaches ZEITPUNKT (at once if it has). Called by the main loop when a pass
// found nothing to do, so that the idle game leaves the processor to others.
void SCHLAFENBIS(int64_t ZEITPUNKT);
// How late the calling thread's timed sleeps may end (the kernel's timer slack); threads it starts
// afterwards inherit the value; 0 goes back to the value the thread started with. Called by the
// library start around allegro_init.
void WECKSPIELRAUMSETZEN(int64_t NANOSEKUNDEN);
// Lets the desktop's and the terminal's requests to end (SIGTERM, SIGHUP, SIGINT) end the game the
// way its close button does. BEENDEN runs inside the signal handler and may only set a flag; a second
// request of the same kind ends the program at once. Called by the program entry after allegro_init,
// whose own handlers abort the program.
void ENDESIGNALEUMLEITEN(void (*BEENDEN)());
// True while the device of gamepad NR, as the library's Linux gamepad driver opened it
// (/dev/input/jsNR, or /dev/jsNR), exists: it goes when the pad is pulled out. Called by the input
// layer each tick for the chosen gamepad.
bool GAMEPADGERAETDA(int32_t NR);
