// Measures how fast the game comes up: from the launch to its window being mapped, and to the first
// frame that shows the intro logo. Usage: stakko_startzeit GAMEFOLDER (with DISPLAY set).
// It watches the X server itself instead of polling with separate programs, whose own start-up would
// be counted otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

typedef std::chrono::steady_clock UHR;

double MILLISEKUNDEN(UHR::time_point VON) {
  return std::chrono::duration<double, std::milli>(UHR::now() - VON).count();
}

pid_t SPIELSTARTEN(const char* ORDNER) {
  const pid_t PID = fork();
  if (PID == 0) {
    if (chdir(ORDNER) != 0) _exit(127);
    execl("./stakkomat", "stakkomat", static_cast<char*>(nullptr));
    _exit(127);
  }
  return PID;
}

// Waits for the first top-level window to be mapped; 0 after ten seconds without one.
Window FENSTERABWARTEN(Display* ANZEIGE) {
  const UHR::time_point START = UHR::now();
  while (MILLISEKUNDEN(START) < 10000) {
    while (XPending(ANZEIGE) > 0) {
      XEvent EREIGNIS;
      XNextEvent(ANZEIGE, &EREIGNIS);
      if (EREIGNIS.type == MapNotify) return EREIGNIS.xmap.window;
    }
    usleep(200);
  }
  return 0;
}

// True when the middle of the window shows anything but black: the intro is the first such frame.
bool BILDSICHTBAR(Display* ANZEIGE, Window FENSTER) {
  XWindowAttributes ATTRIBUTE;
  if (!XGetWindowAttributes(ANZEIGE, FENSTER, &ATTRIBUTE) || ATTRIBUTE.width < 64 || ATTRIBUTE.height < 64)
    return false;
  XImage* BILD = XGetImage(ANZEIGE, FENSTER, ATTRIBUTE.width / 2 - 32, ATTRIBUTE.height / 2 - 32, 64, 64,
                           AllPlanes, ZPixmap);
  if (BILD == nullptr) return false;
  bool SICHTBAR = false;
  for (int Y = 0; Y < 64 && !SICHTBAR; Y += 2)
    for (int X = 0; X < 64 && !SICHTBAR; X += 2) SICHTBAR = (XGetPixel(BILD, X, Y) & 0xFFFFFF) > 0x101010;
  XDestroyImage(BILD);
  return SICHTBAR;
}

int FEHLERIGNORIEREN(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAMEFOLDER\n", argv[0]);
    return 2;
  }
  Display* ANZEIGE = XOpenDisplay(nullptr);
  if (ANZEIGE == nullptr) return 1;
  XSetErrorHandler(FEHLERIGNORIEREN);  // the window may vanish while it is read
  XSelectInput(ANZEIGE, DefaultRootWindow(ANZEIGE), SubstructureNotifyMask);
  XSync(ANZEIGE, False);
  const UHR::time_point START = UHR::now();
  const pid_t SPIEL = SPIELSTARTEN(argv[1]);
  const Window FENSTER = FENSTERABWARTEN(ANZEIGE);
  const double FENSTERZEIT = MILLISEKUNDEN(START);
  double INTROZEIT = -1;
  while (FENSTER != 0 && MILLISEKUNDEN(START) < 20000) {
    if (BILDSICHTBAR(ANZEIGE, FENSTER)) {
      INTROZEIT = MILLISEKUNDEN(START);
      break;
    }
    usleep(2000);
  }
  kill(SPIEL, SIGTERM);
  waitpid(SPIEL, nullptr, 0);
  XCloseDisplay(ANZEIGE);
  if (FENSTER == 0 || INTROZEIT < 0) return 1;
  std::printf("%.0f %.0f\n", FENSTERZEIT, INTROZEIT);
  return 0;
}
