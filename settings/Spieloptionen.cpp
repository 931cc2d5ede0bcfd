/*
 * Defines the option switches; starting at 0 leaves hard drop and ghost piece on.
 */
#include "settings/Spieloptionen.h"

int32_t FARBMODUS = 0, HARDDROPAUS = 0, SCHATTENAUS = 0;
