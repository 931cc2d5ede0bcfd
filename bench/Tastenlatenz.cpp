// Key to screen, measured from outside as a player meets it: a key sent through XTest, the window's
// picture read back until it changes. Prints one latency in milliseconds per press (or "-" when the
// picture did not change within half a second).
//
// Usage: stakko_tastenlatenz WINDOW KEY1 KEY2 PRESSES [X Y W H]
// The keys (X key names) are pressed in turn, so a piece moved by one is moved back by the next. Only
// the rectangle X Y W H of the window is compared (default: all of it).
//
// Before each press the helper waits for a change the program made by itself (a falling piece, a
// blinking arrow; at most half a second) and at least 50 ms more, so that a change of its own falls
// long after the press. The presses are placed on a grid of 60ths of a second, each at its own part
// of a tick, so that together they meet every moment of the program's tick evenly.
//
// The rectangle is read through shared memory where the server offers it (the server copies it into
// a segment both can see instead of sending it down the socket: a read takes a tenth of a
// millisecond, not more than one), with a fifth of a millisecond between reads. Read back to back, the
// reader and the server would keep both processors of a small machine busy, and the program measured
// would wait for them: the measurement would measure itself.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double SEKUNDEN() {
  struct timespec JETZT;
  clock_gettime(CLOCK_MONOTONIC, &JETZT);
  return JETZT.tv_sec + JETZT.tv_nsec / 1e9;
}

void WARTEN(double SEK) {
  struct timespec DAUER = {static_cast<time_t>(SEK), static_cast<long>((SEK - static_cast<time_t>(SEK)) * 1e9)};
  nanosleep(&DAUER, nullptr);
}

void WARTENBIS(double ZEIT) {
  struct timespec BIS = {static_cast<time_t>(ZEIT), static_cast<long>((ZEIT - static_cast<time_t>(ZEIT)) * 1e9)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &BIS, nullptr) != 0) {
  }
}

constexpr double TICK = 1.0 / 60.0;
constexpr double LESEPAUSE = 0.0002;

// Where in its tick press N falls: the parts step by the golden ratio, so that any run of presses
// covers the tick evenly, not in the clumps of chance. The program's ticks keep their own pace, so
// that a press at a fixed part of a tick of the grid falls at a fixed part of the program's tick.
// The median of a hundred presses then wanders by a tenth of a millisecond between runs, not by one.
double TICKANTEIL(int N) { return std::fmod(N * 0.6180339887498949, 1.0); }

// The first moment from FRUEHESTENS on at part ANTEIL of a tick of the grid that starts at BASIS.
double RASTERZEIT(double BASIS, double FRUEHESTENS, double ANTEIL) {
  const double VERSATZ = BASIS + ANTEIL * TICK;
  return VERSATZ + std::ceil((FRUEHESTENS - VERSATZ) / TICK) * TICK;
}

struct BEREICH {
  int X, Y, W, H;
};

XShmSegmentInfo SEGMENT = {};
XImage* GETEILT = nullptr;

void GETEILTANLEGEN(Display* ANZEIGE, Window FENSTER, const BEREICH& B) {
  XWindowAttributes MERKMALE;
  if (!XShmQueryExtension(ANZEIGE) || !XGetWindowAttributes(ANZEIGE, FENSTER, &MERKMALE)) return;
  XImage* BILD = XShmCreateImage(ANZEIGE, MERKMALE.visual, MERKMALE.depth, ZPixmap, nullptr, &SEGMENT, B.W, B.H);
  if (BILD == nullptr) return;
  SEGMENT.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(BILD->bytes_per_line) * BILD->height, IPC_CREAT | 0600);
  if (SEGMENT.shmid < 0) {
    XDestroyImage(BILD);
    return;
  }
  SEGMENT.shmaddr = BILD->data = static_cast<char*>(shmat(SEGMENT.shmid, nullptr, 0));
  SEGMENT.readOnly = False;
  const bool ANGEMELDET = XShmAttach(ANZEIGE, &SEGMENT);
  XSync(ANZEIGE, False);
  shmctl(SEGMENT.shmid, IPC_RMID, nullptr);  // gone once both sides let go
  if (ANGEMELDET) {
    GETEILT = BILD;
    return;
  }
  XDestroyImage(BILD);
  shmdt(SEGMENT.shmaddr);
}

void GETEILTFREIGEBEN(Display* ANZEIGE) {
  if (GETEILT == nullptr) return;
  XShmDetach(ANZEIGE, &SEGMENT);
  XDestroyImage(GETEILT);
  shmdt(SEGMENT.shmaddr);
  GETEILT = nullptr;
}

// Reads the picture of the rectangle as the server has it into AUFNAHME, which keeps it until the
// next read; false when the window could not be read.
XImage* AUFNAHME = nullptr;

bool LESEN(Display* ANZEIGE, Window FENSTER, const BEREICH& B) {
  if (GETEILT != nullptr) {
    AUFNAHME = GETEILT;
    return XShmGetImage(ANZEIGE, FENSTER, GETEILT, B.X, B.Y, AllPlanes);
  }
  if (AUFNAHME != nullptr) XDestroyImage(AUFNAHME);
  AUFNAHME = XGetImage(ANZEIGE, FENSTER, B.X, B.Y, B.W, B.H, AllPlanes, ZPixmap);
  return AUFNAHME != nullptr;
}

size_t GROESSE() { return static_cast<size_t>(AUFNAHME->bytes_per_line) * AUFNAHME->height; }

bool MERKEN(Display* ANZEIGE, Window FENSTER, const BEREICH& B, std::vector<char>& BILD) {
  if (!LESEN(ANZEIGE, FENSTER, B)) return false;
  BILD.assign(AUFNAHME->data, AUFNAHME->data + GROESSE());
  return true;
}

// Seconds until the picture differs from VORHER, or a negative value after GRENZE seconds.
double BISANDERS(Display* ANZEIGE, Window FENSTER, const BEREICH& B, const std::vector<char>& VORHER, double AB,
                 double GRENZE) {
  while (SEKUNDEN() - AB < GRENZE) {
    if (LESEN(ANZEIGE, FENSTER, B) && (GROESSE() != VORHER.size() || memcmp(AUFNAHME->data, VORHER.data(), GROESSE())))
      return SEKUNDEN() - AB;
    WARTEN(LESEPAUSE);
  }
  return -1;
}

}  // namespace

int main(int ARGC, char** ARGV) {
  if (ARGC != 5 && ARGC != 9) {
    fprintf(stderr, "usage: %s WINDOW KEY1 KEY2 PRESSES [X Y W H]\n", ARGV[0]);
    return 2;
  }
  Display* ANZEIGE = XOpenDisplay(nullptr);
  if (ANZEIGE == nullptr) return 1;
  int EREIGNIS, FEHLER, HAUPT, NEBEN;
  if (!XTestQueryExtension(ANZEIGE, &EREIGNIS, &FEHLER, &HAUPT, &NEBEN)) return 1;
  const Window FENSTER = static_cast<Window>(strtoul(ARGV[1], nullptr, 0));
  const KeyCode TASTEN[2] = {XKeysymToKeycode(ANZEIGE, XStringToKeysym(ARGV[2])),
                             XKeysymToKeycode(ANZEIGE, XStringToKeysym(ARGV[3]))};
  const int ANZAHL = atoi(ARGV[4]);
  XWindowAttributes MERKMALE;
  if (!XGetWindowAttributes(ANZEIGE, FENSTER, &MERKMALE)) return 1;
  BEREICH B = {0, 0, MERKMALE.width, MERKMALE.height};
  if (ARGC == 9) B = {atoi(ARGV[5]), atoi(ARGV[6]), atoi(ARGV[7]), atoi(ARGV[8])};
  GETEILTANLEGEN(ANZEIGE, FENSTER, B);
  // Xvfb has no window manager: the window gets the keyboard from us.
  XSetInputFocus(ANZEIGE, FENSTER, RevertToParent, CurrentTime);
  XSync(ANZEIGE, False);

  std::vector<char> VORHER;
  const double BASIS = SEKUNDEN();
  for (int N = 0; N < ANZAHL; N++) {
    if (!MERKEN(ANZEIGE, FENSTER, B, VORHER)) return 1;
    BISANDERS(ANZEIGE, FENSTER, B, VORHER, SEKUNDEN(), 0.5);
    WARTENBIS(RASTERZEIT(BASIS, SEKUNDEN() + 0.05, TICKANTEIL(N)));
    if (!MERKEN(ANZEIGE, FENSTER, B, VORHER)) return 1;
    const double GEDRUECKT = SEKUNDEN();
    XTestFakeKeyEvent(ANZEIGE, TASTEN[N % 2], True, CurrentTime);
    XFlush(ANZEIGE);
    const double DAUER = BISANDERS(ANZEIGE, FENSTER, B, VORHER, GEDRUECKT, 0.5);
    XTestFakeKeyEvent(ANZEIGE, TASTEN[N % 2], False, CurrentTime);
    XFlush(ANZEIGE);
    if (DAUER < 0)
      printf("-\n");
    else
      printf("%.2f\n", DAUER * 1000.0);
    fflush(stdout);
    // The key is up for a few ticks before the next press, so that the program sees a new press.
    WARTEN(0.1);
  }
  GETEILTFREIGEBEN(ANZEIGE);
  XCloseDisplay(ANZEIGE);
  return 0;
}
