#include "PropPageTh.h"

// The shared ThSetupPage, given this page's values and its two header texts.
PropPageTh::PropPageTh() : ThSetupPage({7, 234, "Sound Level Meter -", "Sound Level Meter Settings"}) {}
