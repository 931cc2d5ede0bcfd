#include "platform/Plattform.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace {

std::string ORDNER;  // empty until first asked for

// Where the game's files lie, decided from the program folder when first needed (LAGEKENNEN).
bool LAGEENTSCHIEDEN = false;
bool INSTALLIERT = false;
std::string DATENORDNER;    // the shipped data, ending in '/'
std::string SPIELERORDNER;  // the player's files, ending in '/'; empty: the working directory

// The data folders the game needs, as the build folder and an unpacked tree hold them beside the program.
const char* const DATENTEILE[] = {"graphics", "sounds", "music", "language"};
// The player's files of the installed game; everything else is read from the installation.
const char* const EIGENETEILE[] = {"graphics/custom/", "music/custom/"};
const char* const SPRACHTEIL = "language/";

void (*volatile ENDEAUFRUF)() = nullptr;

void ENDESIGNAL(int) {
  if (ENDEAUFRUF) ENDEAUFRUF();
}

// The folder of /proc/self/exe; "./" when the link cannot be read.
std::string ORDNERERMITTELN() {
  char PUFFER[4096];
  ssize_t LAENGE = readlink("/proc/self/exe", PUFFER, sizeof(PUFFER) - 1);
  if (LAENGE <= 0) return "./";
  std::string PFAD(PUFFER, static_cast<size_t>(LAENGE));
  size_t SCHRAEG = PFAD.rfind('/');
  if (SCHRAEG == std::string::npos) return "./";
  return PFAD.substr(0, SCHRAEG + 1);
}

bool REGULAEREDATEI(const std::string& PFAD) {
  struct stat INFO;
  return stat(PFAD.c_str(), &INFO) == 0 && S_ISREG(INFO.st_mode);
}

bool ORDNERDA(const std::string& PFAD) {
  struct stat INFO;
  return stat(PFAD.c_str(), &INFO) == 0 && S_ISDIR(INFO.st_mode);
}

bool BEGINNTMIT(const std::string& TEXT, const std::string& ANFANG) {
  return TEXT.compare(0, ANFANG.size(), ANFANG) == 0;
}

std::string MITSCHRAEG(const std::string& PFAD) {
  return PFAD.empty() || PFAD.back() == '/' ? PFAD : PFAD + '/';
}

bool HAELTDATEN(const std::string& ORDNERPFAD) {
  for (const char* TEIL : DATENTEILE)
    if (!ORDNERDA(ORDNERPFAD + TEIL)) return false;
  return true;
}

// PREFIX/share/games/stakkomat/ for a program in PREFIX/games/: the way Debian lays out games, and
// relative, so that a tree staged below DESTDIR or unpacked anywhere finds its own data.
std::string INSTALLATIONSDATEN(const std::string& PROGRAMMORDNERPFAD) {
  const std::string OHNESCHRAEG = PROGRAMMORDNERPFAD.substr(0, PROGRAMMORDNERPFAD.size() - 1);
  const size_t SCHRAEG = OHNESCHRAEG.rfind('/');
  const std::string PRAEFIX =
      SCHRAEG == std::string::npos ? PROGRAMMORDNERPFAD + "../" : OHNESCHRAEG.substr(0, SCHRAEG + 1);
  return PRAEFIX + "share/games/stakkomat/";
}

// ${XDG_DATA_HOME:-~/.local/share}/stakkomat/. The base-directory rules count only an absolute
// XDG_DATA_HOME; a relative or empty one is ignored. Without HOME the account's home folder is used,
// and without that the working directory.
std::string PERSOENLICHERORDNER() {
  const char* XDG = getenv("XDG_DATA_HOME");
  if (XDG != nullptr && XDG[0] == '/') return MITSCHRAEG(XDG) + "stakkomat/";
  const char* HEIM = getenv("HOME");
  std::string HEIMORDNER = HEIM != nullptr ? HEIM : "";
  if (HEIMORDNER.empty()) {
    const struct passwd* KONTO = getpwuid(getuid());
    if (KONTO != nullptr && KONTO->pw_dir != nullptr) HEIMORDNER = KONTO->pw_dir;
  }
  if (HEIMORDNER.empty()) return "";
  return MITSCHRAEG(HEIMORDNER) + ".local/share/stakkomat/";
}

// Data beside the program wins, so the build folder and an unpacked tree run as they are, even on a
// machine where the game is installed too. Without data beside it and without an installation's data
// folder the game stays with its own folder and reports the first missing file.
void LAGEKENNEN() {
  if (LAGEENTSCHIEDEN) return;
  const std::string PROGRAMM = PROGRAMMORDNER();
  const std::string INSTALLATION = INSTALLATIONSDATEN(PROGRAMM);
  INSTALLIERT = !HAELTDATEN(PROGRAMM) && HAELTDATEN(INSTALLATION);
  DATENORDNER = INSTALLIERT ? INSTALLATION : PROGRAMM;
  SPIELERORDNER = INSTALLIERT ? PERSOENLICHERORDNER() : "";
  LAGEENTSCHIEDEN = true;
}

bool EIGENERTEIL(const std::string& PFAD) {
  for (const char* TEIL : EIGENETEILE)
    if (BEGINNTMIT(PFAD, TEIL)) return true;
  return false;
}

// Every missing folder of the path; new ones are the player's alone, as the base-directory rules ask.
void ORDNERANLEGEN(const std::string& PFAD) {
  for (size_t S = PFAD.find('/', 1); S != std::string::npos; S = PFAD.find('/', S + 1))
    mkdir(PFAD.substr(0, S).c_str(), 0700);
  mkdir(PFAD.c_str(), 0700);
}

// A regular file that starts like a Linux program.
bool PROGRAMMDATEI(const std::string& PFAD) {
  struct stat INFO;
  if (lstat(PFAD.c_str(), &INFO) != 0 || !S_ISREG(INFO.st_mode)) return false;
  FILE* DATEI = fopen(PFAD.c_str(), "rb");
  if (DATEI == nullptr) return false;
  char KOPF[4] = {};
  const bool GELESEN = fread(KOPF, 1, 4, DATEI) == 4;
  fclose(DATEI);
  return GELESEN && std::string(KOPF, 4) == "\x7f" "ELF";
}

// The names in a folder that match a wild-card pattern ('*' and '?', letter case ignored), of any
// kind, in the order the directory listing returns them.
std::vector<std::string> PASSENDENAMEN(const std::string& VERZEICHNIS, const std::string& NAMENSMUSTER) {
  std::vector<std::string> NAMEN;
  DIR* ORDNERLISTE = opendir(VERZEICHNIS.c_str());
  if (ORDNERLISTE == nullptr) return NAMEN;
  while (struct dirent* EINTRAG = readdir(ORDNERLISTE))
    if (fnmatch(NAMENSMUSTER.c_str(), EINTRAG->d_name, FNM_CASEFOLD | FNM_PERIOD) == 0)
      NAMEN.push_back(EINTRAG->d_name);
  closedir(ORDNERLISTE);
  return NAMEN;
}

// A symbolic link whose target is written as a path below ORDNERPFAD (which ends in '/').
bool LINKZEIGTIN(const std::string& LINK, const std::string& ORDNERPFAD) {
  char ZIEL[4096];
  const ssize_t LAENGE = readlink(LINK.c_str(), ZIEL, sizeof(ZIEL));
  return LAENGE > 0 && LAENGE < static_cast<ssize_t>(sizeof(ZIEL)) &&
         BEGINNTMIT(std::string(ZIEL, static_cast<size_t>(LAENGE)), ORDNERPFAD);
}

// Version 1.0.0's launcher ran a copy of the program ("stakkomat", or ".stakkomat.<pid>" while it was
// being copied) in the player's folder, with one absolute link per installed data file in graphics/,
// sounds/, music/ and language/. Those go; the player's own files and links stay, custom/ folders included.
void ALTEKOPIEENTFERNEN() {
  for (const char* MUSTER : {"stakkomat", ".stakkomat.*"})
    for (const std::string& NAME : PASSENDENAMEN(SPIELERORDNER, MUSTER))
      if (PROGRAMMDATEI(SPIELERORDNER + NAME)) unlink((SPIELERORDNER + NAME).c_str());
  char* ECHT = realpath(DATENORDNER.c_str(), nullptr);
  if (ECHT == nullptr) return;
  const std::string INSTALLATION = MITSCHRAEG(ECHT);
  free(ECHT);
  for (const char* TEIL : DATENTEILE) {
    const std::string UNTERORDNER = SPIELERORDNER + TEIL + "/";
    for (const std::string& NAME : PASSENDENAMEN(UNTERORDNER, "*"))
      if (LINKZEIGTIN(UNTERORDNER + NAME, INSTALLATION)) unlink((UNTERORDNER + NAME).c_str());
  }
}

// xmessage as a real dialog; false when it could not be shown (no display, no xmessage).
bool DIALOGZEIGEN(const std::string& TEXT) {
  const char* ANZEIGE = getenv("DISPLAY");
  if (ANZEIGE == nullptr || ANZEIGE[0] == '\0') return false;
  // An argument vector, never a shell: the text may hold quotes, '$' or paths of the player's files.
  // A text that starts with '-' would be read as an option.
  const std::string NACHRICHT = !TEXT.empty() && TEXT[0] == '-' ? " " + TEXT : TEXT;
  const char* ARGUMENTE[] = {"xmessage", "-buttons", "OK:0", "-default", "OK", "-center", NACHRICHT.c_str(), nullptr};
  pid_t KIND;
  if (posix_spawnp(&KIND, "xmessage", nullptr, nullptr, const_cast<char* const*>(ARGUMENTE), environ) != 0)
    return false;
  int STATUS = 0;
  while (waitpid(KIND, &STATUS, 0) < 0)
    if (errno != EINTR) return false;
  // xmessage ends with 0 for its OK button; anything else means it never reached the player.
  return WIFEXITED(STATUS) && WEXITSTATUS(STATUS) == 0;
}

}  // namespace

std::string PROGRAMMORDNER() {
  if (ORDNER.empty()) ORDNER = ORDNERERMITTELN();
  return ORDNER;
}

void PROGRAMMORDNERSETZEN(const std::string& NEUERORDNER) {
  ORDNER = MITSCHRAEG(PFADUMSETZEN(NEUERORDNER));
  LAGEENTSCHIEDEN = false;
}

std::string PFADUMSETZEN(const std::string& PFAD) {
  std::string ERGEBNIS = PFAD;
  for (char& ZEICHEN : ERGEBNIS)
    if (ZEICHEN == '\\') ZEICHEN = '/';
  return ERGEBNIS;
}

std::string DATENPFAD(const std::string& RELATIV) {
  LAGEKENNEN();
  const std::string PFAD = PFADUMSETZEN(RELATIV);
  if (!INSTALLIERT) return DATENORDNER + PFAD;
  if (EIGENERTEIL(PFAD)) return SPIELERORDNER + PFAD;
  if (BEGINNTMIT(PFAD, SPRACHTEIL) && REGULAEREDATEI(SPIELERORDNER + PFAD)) return SPIELERORDNER + PFAD;
  return DATENORDNER + PFAD;
}

std::string SPIELERDATEI(const std::string& NAME) {
  LAGEKENNEN();
  return SPIELERORDNER + PFADUMSETZEN(NAME);
}

void SPIELERORDNEREINRICHTEN() {
  LAGEKENNEN();
  if (!INSTALLIERT || SPIELERORDNER.empty()) return;
  for (const char* TEIL : {"graphics/custom", "music/custom", "language"})
    ORDNERANLEGEN(SPIELERORDNER + TEIL);
  ALTEKOPIEENTFERNEN();
}

std::vector<std::string> DATENAUFLISTEN(const std::string& MUSTER) {
  LAGEKENNEN();
  const std::string PFAD = PFADUMSETZEN(MUSTER);
  if (!INSTALLIERT || EIGENERTEIL(PFAD)) return DATEIENAUFLISTEN(DATENPFAD(MUSTER));
  std::vector<std::string> NAMEN = DATEIENAUFLISTEN(DATENORDNER + PFAD);
  for (const std::string& NAME : DATEIENAUFLISTEN(SPIELERORDNER + PFAD))
    if (std::find(NAMEN.begin(), NAMEN.end(), NAME) == NAMEN.end()) NAMEN.push_back(NAME);
  return NAMEN;
}

bool DATEIEXISTIERT(const std::string& PFAD) { return REGULAEREDATEI(PFADUMSETZEN(PFAD)); }

std::vector<std::string> DATEIENAUFLISTEN(const std::string& MUSTER) {
  std::string PFAD = PFADUMSETZEN(MUSTER);
  size_t SCHRAEG = PFAD.rfind('/');
  std::string VERZEICHNIS = SCHRAEG == std::string::npos ? "./" : PFAD.substr(0, SCHRAEG + 1);
  std::string NAMENSMUSTER = SCHRAEG == std::string::npos ? PFAD : PFAD.substr(SCHRAEG + 1);
  // Letter case is ignored, so that a player's "PIC.TGA" counts as a ".tga" picture.
  std::vector<std::string> NAMEN;
  for (const std::string& NAME : PASSENDENAMEN(VERZEICHNIS, NAMENSMUSTER))
    if (REGULAEREDATEI(VERZEICHNIS + NAME)) NAMEN.push_back(NAME);
  return NAMEN;
}

void NACHRICHTANZEIGEN(const std::string& TEXT) {
  if (DIALOGZEIGEN(TEXT)) return;
  fprintf(stderr, "%s\n", TEXT.c_str());
  fflush(stderr);
}

DATEILAGE DATEILESEN(const std::string& PFAD, size_t HOECHSTENS, std::string& INHALT) {
  INHALT.clear();
  // Without O_NONBLOCK the open of a pipe would wait for a writer that never comes.
  const int DATEI = open(PFADUMSETZEN(PFAD).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (DATEI < 0) return errno == ENOENT ? DATEIFEHLT : DATEIUNLESBAR;
  struct stat INFO;
  bool GUT = fstat(DATEI, &INFO) == 0 && S_ISREG(INFO.st_mode);
  char PUFFER[65536];
  while (GUT) {
    const ssize_t TEIL = read(DATEI, PUFFER, sizeof(PUFFER));
    if (TEIL < 0 && errno == EINTR) continue;
    if (TEIL <= 0) {
      GUT = TEIL == 0;
      break;
    }
    GUT = INHALT.size() + static_cast<size_t>(TEIL) <= HOECHSTENS;
    if (GUT) INHALT.append(PUFFER, static_cast<size_t>(TEIL));
  }
  close(DATEI);
  if (GUT) return DATEIGELESEN;
  INHALT.clear();
  return DATEIUNLESBAR;
}

namespace {

// A name beside ZIEL that no other save of this or another process uses at the same time: the
// process number, a count and the clock. O_EXCL makes sure it is new.
std::string NEUERNAME(const std::string& ZIEL) {
  static uint32_t ZAEHLER = 0;
  return ZIEL + "." + std::to_string(getpid()) + "-" + std::to_string(++ZAEHLER) + "-" +
         std::to_string(UHRZEIT() % 1000000007) + ".neu";
}

// The file's own mode when it replaces a regular file, else what the umask leaves of rw-r--r--.
int NEUEDATEIANLEGEN(const std::string& ZIEL, std::string& NEU) {
  struct stat ALT;
  const bool ALTDA = lstat(ZIEL.c_str(), &ALT) == 0 && S_ISREG(ALT.st_mode);
  for (int VERSUCH = 0; VERSUCH < 100; ++VERSUCH) {
    NEU = NEUERNAME(ZIEL);
    const int DATEI = open(NEU.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (DATEI < 0 && errno == EEXIST) continue;
    if (DATEI >= 0 && ALTDA && fchmod(DATEI, ALT.st_mode & 07777) != 0) {
      close(DATEI);
      unlink(NEU.c_str());
      return -1;
    }
    return DATEI;
  }
  return -1;
}

bool ALLESSCHREIBEN(int DATEI, const std::string& INHALT) {
  size_t GESCHRIEBEN = 0;
  while (GESCHRIEBEN < INHALT.size()) {
    ssize_t TEIL = write(DATEI, INHALT.data() + GESCHRIEBEN, INHALT.size() - GESCHRIEBEN);
    if (TEIL < 0 && errno == EINTR) continue;
    if (TEIL <= 0) return false;
    GESCHRIEBEN += static_cast<size_t>(TEIL);
  }
  return true;
}

}  // namespace

bool DATEIERSETZEN(const std::string& PFAD, const std::string& INHALT) {
  const std::string ZIEL = PFADUMSETZEN(PFAD);
  std::string NEU;
  const int DATEI = NEUEDATEIANLEGEN(ZIEL, NEU);
  if (DATEI < 0) return false;
  // Only a complete file that has reached the disk may take the old one's place.
  const bool GANZ = ALLESSCHREIBEN(DATEI, INHALT) && fsync(DATEI) == 0;
  if (close(DATEI) != 0 || !GANZ || rename(NEU.c_str(), ZIEL.c_str()) != 0) {
    unlink(NEU.c_str());
    return false;
  }
  // The rename itself lives in the folder; flush that too, where the system allows it.
  const size_t SCHRAEG = ZIEL.rfind('/');
  const std::string ORDNERPFAD = SCHRAEG == std::string::npos ? "." : ZIEL.substr(0, SCHRAEG + 1);
  int VERZEICHNIS = open(ORDNERPFAD.c_str(), O_RDONLY | O_DIRECTORY);
  if (VERZEICHNIS >= 0) {
    fsync(VERZEICHNIS);
    close(VERZEICHNIS);
  }
  return true;
}

bool DATEIANHAENGEN(const std::string& PFAD, const std::string& ANFANG, const std::string& ZEILE) {
  int DATEI = open(PFADUMSETZEN(PFAD).c_str(), O_RDWR | O_CREAT | O_APPEND, 0644);
  if (DATEI < 0) return false;
  struct stat INFO;
  if (fstat(DATEI, &INFO) != 0 || !S_ISREG(INFO.st_mode)) {
    close(DATEI);
    return false;
  }
  const off_t LAENGE = INFO.st_size;
  std::string TEXT = LAENGE == 0 ? ANFANG + ZEILE : ZEILE;
  char LETZTES = '\n';
  if (LAENGE > 0 && (pread(DATEI, &LETZTES, 1, LAENGE - 1) != 1 || LETZTES != '\n')) TEXT = "\n" + TEXT;
  size_t GESCHRIEBEN = 0;
  while (GESCHRIEBEN < TEXT.size()) {
    ssize_t TEIL = write(DATEI, TEXT.data() + GESCHRIEBEN, TEXT.size() - GESCHRIEBEN);
    if (TEIL < 0 && errno == EINTR) continue;
    if (TEIL <= 0) break;
    GESCHRIEBEN += static_cast<size_t>(TEIL);
  }
  const bool GANZ = GESCHRIEBEN == TEXT.size() && fsync(DATEI) == 0;
  // Half a line would glue itself to the next one written: it goes again.
  if (!GANZ && ftruncate(DATEI, LAENGE) == 0) fsync(DATEI);
  return close(DATEI) == 0 && GANZ;
}

bool ZWISCHENDATEISCHREIBEN(const std::string& INHALT, std::string& PFAD) {
  const char* ORDNERVORGABE = getenv("TMPDIR");
  std::string MUSTER = MITSCHRAEG(ORDNERVORGABE != nullptr && ORDNERVORGABE[0] == '/' ? ORDNERVORGABE : "/tmp");
  MUSTER += "stakkomat-XXXXXX";
  // mkstemp makes the file with O_EXCL and mode 0600.
  const int DATEI = mkstemp(&MUSTER[0]);
  if (DATEI < 0) return false;
  const bool GANZ = ALLESSCHREIBEN(DATEI, INHALT);
  if (close(DATEI) != 0 || !GANZ) {
    unlink(MUSTER.c_str());
    return false;
  }
  PFAD = MUSTER;
  return true;
}

void ORDNERSICHERN(const std::string& PFAD) { ORDNERANLEGEN(PFADUMSETZEN(PFAD)); }

bool DATEILOESCHEN(const std::string& PFAD) { return unlink(PFADUMSETZEN(PFAD).c_str()) == 0; }

int64_t UHRZEIT() {
  struct timespec JETZT;
  clock_gettime(CLOCK_MONOTONIC, &JETZT);
  return static_cast<int64_t>(JETZT.tv_sec) * 1000000000LL + JETZT.tv_nsec;
}

void SCHLAFENBIS(int64_t ZEITPUNKT) {
  struct timespec BIS;
  BIS.tv_sec = static_cast<time_t>(ZEITPUNKT / 1000000000LL);
  BIS.tv_nsec = static_cast<long>(ZEITPUNKT % 1000000000LL);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &BIS, nullptr) == EINTR) {
  }
}

void ENDESIGNALEUMLEITEN(void (*BEENDEN)()) {
  ENDEAUFRUF = BEENDEN;
  struct sigaction AKTION = {};
  AKTION.sa_handler = ENDESIGNAL;
  sigemptyset(&AKTION.sa_mask);
  // The loop only needs the flag; a request that comes again while it is shutting down is obeyed at once.
  AKTION.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int SIGNAL : {SIGTERM, SIGHUP, SIGINT}) sigaction(SIGNAL, &AKTION, nullptr);
}

void WECKSPIELRAUMSETZEN(int64_t NANOSEKUNDEN) {
  if (NANOSEKUNDEN >= 0) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(NANOSEKUNDEN), 0, 0, 0);
}

bool GAMEPADGERAETDA(int32_t NR) {
  struct stat INFO;
  const std::string NUMMER = std::to_string(NR);
  return stat(("/dev/input/js" + NUMMER).c_str(), &INFO) == 0 || stat(("/dev/js" + NUMMER).c_str(), &INFO) == 0;
}
