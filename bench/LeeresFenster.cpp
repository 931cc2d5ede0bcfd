// An empty 640 x 480 Allegro window paced exactly as the game is: the same library start, the same
// clock, one logic tick and one frame due sixty times a second, keyboard and sound installed as the
// game installs them. It draws nothing and shows nothing after its first frame. What it costs the
// processor is the floor under the game's own cost (bench/fenster.sh measures both the same way).
#include <allegro.h>

#include "app/FrameSteuerung.h"
#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"

int main() {
  if (ALLEGROSTARTEN() != 0 || !FRAMERATEINSTALLIEREN(SPIELFPS, BILDSCHIRMFPS)) return 1;
  install_keyboard();
  TONINSTALLIEREN(MIDI_NONE);
  set_color_depth(32);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) return 1;
  clear_to_color(screen, makecol(0, 0, 0));
  SPIELTICKS = 1;
  while (!key[KEY_ESC]) {
    TAKTEZAEHLEN(UHRZEIT());
    if (SPIELTICKS > 0) {
      ARBEITERLEDIGEN();
      SPIELTICKS = SPIELTICKS - 1;
    }
    if (BILDSCHIRMTICKS > 0) {
      BILDSCHIRMTICKS = BILDSCHIRMTICKS - 1;
      FPSANPASSEN();
    }
    if (SPIELTICKS == 0 && BILDSCHIRMTICKS == 0) TAKTABWARTEN();
  }
  return 0;
}
END_OF_MAIN()
