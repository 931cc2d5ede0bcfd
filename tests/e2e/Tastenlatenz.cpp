// Key to screen, measured from outside as a player meets it: a key sent through XTest, the window's
// picture read back until it changes. Prints one latency in milliseconds per press (or "-" when the
// picture did not change within half a second).
//
// Usage: stakko_tastenlatenz WINDOW KEY1 KEY2 PRESSES [X Y W H]
// The keys (X key names) are pressed in turn, so a piece moved by one is moved back by the next. Only
// the rectangle X Y W H of the window is compared (default: all of it).
//
// Before each press the helper waits for a change the program made by itself (a falling piece, a
// blinking arrow; at most half a second), then a random part of a tick more: a change of its own then
// falls long after the press, and the press still meets every moment of the program's tick.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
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

struct BEREICH {
  int X, Y, W, H;
};

// The picture of the rectangle as the server has it.
bool LESEN(Display* ANZEIGE, Window FENSTER, const BEREICH& B, std::vector<char>& BILD) {
  XImage* AUFNAHME = XGetImage(ANZEIGE, FENSTER, B.X, B.Y, B.W, B.H, AllPlanes, ZPixmap);
  if (AUFNAHME == nullptr) return false;
  BILD.assign(AUFNAHME->data, AUFNAHME->data + static_cast<size_t>(AUFNAHME->bytes_per_line) * AUFNAHME->height);
  XDestroyImage(AUFNAHME);
  return true;
}

// Seconds until the picture differs from VORHER, or a negative value after GRENZE seconds.
double BISANDERS(Display* ANZEIGE, Window FENSTER, const BEREICH& B, const std::vector<char>& VORHER, double AB,
                 double GRENZE) {
  std::vector<char> JETZT;
  while (SEKUNDEN() - AB < GRENZE) {
    if (LESEN(ANZEIGE, FENSTER, B, JETZT) && JETZT != VORHER) return SEKUNDEN() - AB;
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
  // Xvfb has no window manager: the window gets the keyboard from us.
  XSetInputFocus(ANZEIGE, FENSTER, RevertToParent, CurrentTime);
  XSync(ANZEIGE, False);

  std::mt19937 ZUFALL(12345);
  std::uniform_real_distribution<double> TICKANTEIL(0.0, 1.0 / 60.0);
  std::vector<char> VORHER;
  for (int N = 0; N < ANZAHL; N++) {
    if (!LESEN(ANZEIGE, FENSTER, B, VORHER)) return 1;
    BISANDERS(ANZEIGE, FENSTER, B, VORHER, SEKUNDEN(), 0.5);
    WARTEN(0.05 + TICKANTEIL(ZUFALL));
    if (!LESEN(ANZEIGE, FENSTER, B, VORHER)) return 1;
    XTestFakeKeyEvent(ANZEIGE, TASTEN[N % 2], True, CurrentTime);
    XFlush(ANZEIGE);
    const double DAUER = BISANDERS(ANZEIGE, FENSTER, B, VORHER, SEKUNDEN(), 0.5);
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
  XCloseDisplay(ANZEIGE);
  return 0;
}
