#include "app/Setup.h"

int32_t SUBSTATUS = 0;

void EINSTELLUNGENSC() {}
void EINSTELLUNGENBC() {}
bool BILDAUSWAHL(int32_t) { return false; }
