#include "PropPageTalTh.h"

// The shared ThSetupPage, given this page's values and its two header texts.
PropPageTalTh::PropPageTalTh() : ThSetupPage({8, 241, "ZU-Reru", "ZU-Reru Settings"}) {}
