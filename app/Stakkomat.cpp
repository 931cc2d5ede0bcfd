// Program entry of Stakkomat.
#include <allegro.h>

#include "app/SpielMain.h"

int main() {
  GLOBALZUSTANDZURUECKSETZEN();
  return 0;
}
END_OF_MAIN()
