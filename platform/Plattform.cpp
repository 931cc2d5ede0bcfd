#include "platform/Plattform.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace {

std::string ORDNER;  // empty until first asked for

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
  ORDNER = PFADUMSETZEN(NEUERORDNER);
  if (!ORDNER.empty() && ORDNER.back() != '/') ORDNER += '/';
}

std::string PFADUMSETZEN(const std::string& PFAD) {
  std::string ERGEBNIS = PFAD;
  for (char& ZEICHEN : ERGEBNIS)
    if (ZEICHEN == '\\') ZEICHEN = '/';
  return ERGEBNIS;
}

std::string DATENPFAD(const std::string& RELATIV) { return PROGRAMMORDNER() + PFADUMSETZEN(RELATIV); }

bool DATEIEXISTIERT(const std::string& PFAD) { return REGULAEREDATEI(PFADUMSETZEN(PFAD)); }

std::vector<std::string> DATEIENAUFLISTEN(const std::string& MUSTER) {
  std::string PFAD = PFADUMSETZEN(MUSTER);
  size_t SCHRAEG = PFAD.rfind('/');
  std::string VERZEICHNIS = SCHRAEG == std::string::npos ? "./" : PFAD.substr(0, SCHRAEG + 1);
  std::string NAMENSMUSTER = SCHRAEG == std::string::npos ? PFAD : PFAD.substr(SCHRAEG + 1);
  std::vector<std::string> NAMEN;
  DIR* ORDNERLISTE = opendir(VERZEICHNIS.c_str());
  if (ORDNERLISTE == nullptr) return NAMEN;
  // Letter case is ignored, so that a player's "PIC.TGA" counts as a ".tga" picture.
  while (struct dirent* EINTRAG = readdir(ORDNERLISTE)) {
    std::string NAME = EINTRAG->d_name;
    if (fnmatch(NAMENSMUSTER.c_str(), NAME.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
    if (REGULAEREDATEI(VERZEICHNIS + NAME)) NAMEN.push_back(NAME);
  }
  closedir(ORDNERLISTE);
  return NAMEN;
}

void NACHRICHTANZEIGEN(const std::string& TEXT) {
  if (DIALOGZEIGEN(TEXT)) return;
  fprintf(stderr, "%s\n", TEXT.c_str());
  fflush(stderr);
}

bool DATEIERSETZEN(const std::string& PFAD, const std::string& INHALT) {
  const std::string ZIEL = PFADUMSETZEN(PFAD);
  const std::string NEU = ZIEL + ".tmp";
  int DATEI = open(NEU.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (DATEI < 0) return false;
  size_t GESCHRIEBEN = 0;
  while (GESCHRIEBEN < INHALT.size()) {
    ssize_t TEIL = write(DATEI, INHALT.data() + GESCHRIEBEN, INHALT.size() - GESCHRIEBEN);
    if (TEIL < 0 && errno == EINTR) continue;
    if (TEIL <= 0) break;
    GESCHRIEBEN += static_cast<size_t>(TEIL);
  }
  // Only a complete file that has reached the disk may take the old one's place.
  const bool GANZ = GESCHRIEBEN == INHALT.size() && fsync(DATEI) == 0;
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
