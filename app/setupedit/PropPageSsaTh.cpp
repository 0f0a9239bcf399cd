/*
 * Defines the sound level meter page entirely through the settings passed to ThSetupPage.
 */
#include "PropPageSsaTh.h"

PropPageSsaTh::PropPageSsaTh() : ThSetupPage({5, 228, "Sound Level Meter -", "Sound Level Meter / Real Time Analyzer Settings"}) {}
