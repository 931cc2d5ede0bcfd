// Asks a window to close the way a window manager does when its close button is clicked: a
// WM_DELETE_WINDOW client message. The virtual display of the tests has no window manager, and
// destroying the window from outside (xdotool windowclose) is not what a player does.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
    return 2;
  }
  Display* ANZEIGE = XOpenDisplay(nullptr);
  if (ANZEIGE == nullptr) return 1;
  XEvent EREIGNIS = {};
  EREIGNIS.xclient.type = ClientMessage;
  EREIGNIS.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  EREIGNIS.xclient.message_type = XInternAtom(ANZEIGE, "WM_PROTOCOLS", False);
  EREIGNIS.xclient.format = 32;
  EREIGNIS.xclient.data.l[0] = static_cast<long>(XInternAtom(ANZEIGE, "WM_DELETE_WINDOW", False));
  EREIGNIS.xclient.data.l[1] = CurrentTime;
  const Status GESENDET = XSendEvent(ANZEIGE, EREIGNIS.xclient.window, False, NoEventMask, &EREIGNIS);
  XCloseDisplay(ANZEIGE);
  return GESENDET != 0 ? 0 : 1;
}
