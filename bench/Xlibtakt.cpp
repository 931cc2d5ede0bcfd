// The floor under the game's key-to-screen time: a bare program that does only what a 60-tick game
// must. It sleeps until each tick falls due, reads the X events that came meanwhile, moves a white
// square for Left or Right, draws the rows it is in and sends them to the X server at once through
// shared memory. Nothing runs between the ticks. Esc or the window's close button ends it.
// bench/latenz.sh measures it the same way as the game.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int BREITE = 640, HOEHE = 480;
constexpr int64_t TICK = 1000000000LL / 60;

int64_t UHR() {
  struct timespec JETZT;
  clock_gettime(CLOCK_MONOTONIC, &JETZT);
  return static_cast<int64_t>(JETZT.tv_sec) * 1000000000LL + JETZT.tv_nsec;
}

void SCHLAFENBIS(int64_t ZEIT) {
  struct timespec BIS = {static_cast<time_t>(ZEIT / 1000000000LL), static_cast<long>(ZEIT % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &BIS, nullptr) != 0) {
  }
}

constexpr int OBEN = 220, HOCH = 40;

void ZEICHNEN(uint32_t* BILD, int X) {
  for (int Y = OBEN; Y < OBEN + HOCH; Y++)
    for (int N = 0; N < BREITE; N++)
      BILD[static_cast<size_t>(Y) * BREITE + N] = N >= X && N < X + 40 ? 0xFFFFFF : 0;
}

}  // namespace

int main() {
  Display* ANZEIGE = XOpenDisplay(nullptr);
  if (ANZEIGE == nullptr) return 1;
  const int BILDSCHIRM = DefaultScreen(ANZEIGE);
  if (DefaultDepth(ANZEIGE, BILDSCHIRM) != 24) return 1;
  const Window FENSTER = XCreateSimpleWindow(ANZEIGE, RootWindow(ANZEIGE, BILDSCHIRM), 0, 0, BREITE, HOEHE, 0, 0, 0);
  XStoreName(ANZEIGE, FENSTER, "Xlibtakt");
  XSelectInput(ANZEIGE, FENSTER, KeyPressMask | KeyReleaseMask);
  Atom SCHLIESSEN = XInternAtom(ANZEIGE, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(ANZEIGE, FENSTER, &SCHLIESSEN, 1);
  XMapWindow(ANZEIGE, FENSTER);
  if (!XShmQueryExtension(ANZEIGE)) return 1;
  XShmSegmentInfo SEGMENT = {};
  XImage* AUSGABE = XShmCreateImage(ANZEIGE, DefaultVisual(ANZEIGE, BILDSCHIRM), 24, ZPixmap, nullptr, &SEGMENT,
                                    BREITE, HOEHE);
  if (AUSGABE == nullptr || AUSGABE->bytes_per_line != BREITE * 4) return 1;
  SEGMENT.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(AUSGABE->bytes_per_line) * HOEHE, IPC_CREAT | 0600);
  if (SEGMENT.shmid < 0) return 1;
  SEGMENT.shmaddr = AUSGABE->data = static_cast<char*>(shmat(SEGMENT.shmid, nullptr, 0));
  SEGMENT.readOnly = False;
  XShmAttach(ANZEIGE, &SEGMENT);
  XSync(ANZEIGE, False);
  shmctl(SEGMENT.shmid, IPC_RMID, nullptr);  // gone once both sides let go
  uint32_t* BILD = reinterpret_cast<uint32_t*>(AUSGABE->data);
  const GC STIFT = DefaultGC(ANZEIGE, BILDSCHIRM);
  int X = 300;
  bool ENDE = false;
  for (int64_t FAELLIG = UHR() + TICK; !ENDE; FAELLIG += TICK) {
    SCHLAFENBIS(FAELLIG);
    while (XPending(ANZEIGE) > 0) {
      XEvent EREIGNIS;
      XNextEvent(ANZEIGE, &EREIGNIS);
      if (EREIGNIS.type == ClientMessage) ENDE = true;
      if (EREIGNIS.type != KeyPress) continue;
      const KeySym TASTE = XLookupKeysym(&EREIGNIS.xkey, 0);
      if (TASTE == XK_Left) X -= 20;
      if (TASTE == XK_Right) X += 20;
      if (TASTE == XK_Escape) ENDE = true;
    }
    ZEICHNEN(BILD, X);
    XShmPutImage(ANZEIGE, FENSTER, STIFT, AUSGABE, 0, OBEN, 0, OBEN, BREITE, HOCH, False);
    XFlush(ANZEIGE);
  }
  XShmDetach(ANZEIGE, &SEGMENT);
  XDestroyImage(AUSGABE);
  shmdt(SEGMENT.shmaddr);
  XCloseDisplay(ANZEIGE);
  return 0;
}
