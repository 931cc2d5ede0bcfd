// What the library's own way gives for key to screen: a bare Allegro program as the library's manual
// writes one. A timer counts 60 ticks a second; each tick reads key[], and Left or Right pressed in
// it moves a white square; after the ticks the picture is drawn and copied to the window. Everything
// else is the library's own (its background thread handles the X events). Esc ends it.
// bench/latenz.sh measures it the same way as the game.
#include <allegro.h>

namespace {

volatile int TICKS = 0;
void TICKZAEHLEN() { TICKS = TICKS + 1; }
END_OF_FUNCTION(TICKZAEHLEN)

}  // namespace

int main() {
  if (allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0) return 1;
  set_color_depth(32);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) return 1;
  set_window_title("Referenztakt");
  LOCK_VARIABLE(TICKS);
  LOCK_FUNCTION(TICKZAEHLEN);
  install_int_ex(TICKZAEHLEN, BPS_TO_TIMER(60));
  BITMAP* PUFFER = create_bitmap(640, 480);
  int X = 300;
  bool LINKSVORHER = false, RECHTSVORHER = false;
  while (!key[KEY_ESC]) {
    if (TICKS == 0) {
      rest(1);
      continue;
    }
    while (TICKS > 0) {
      const bool LINKS = key[KEY_LEFT] != 0, RECHTS = key[KEY_RIGHT] != 0;
      if (LINKS && !LINKSVORHER) X -= 20;
      if (RECHTS && !RECHTSVORHER) X += 20;
      LINKSVORHER = LINKS;
      RECHTSVORHER = RECHTS;
      TICKS = TICKS - 1;
    }
    clear_to_color(PUFFER, makecol(0, 0, 0));
    rectfill(PUFFER, X, 220, X + 39, 259, makecol(255, 255, 255));
    blit(PUFFER, screen, 0, 0, 0, 0, 640, 480);
  }
  destroy_bitmap(PUFFER);
  return 0;
}
END_OF_MAIN()
