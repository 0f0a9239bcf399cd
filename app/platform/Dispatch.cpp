#include "Dispatch.h"

namespace platform {

namespace {
int backgroundDepth = 0;
int inputDeferrals = 0;
}  // namespace

int BackgroundDepth() { return backgroundDepth; }

BackgroundDispatch::BackgroundDispatch() { ++backgroundDepth; }

BackgroundDispatch::~BackgroundDispatch() { --backgroundDepth; }

UserDispatch::UserDispatch() : saved_(backgroundDepth) { backgroundDepth = 0; }

UserDispatch::~UserDispatch() { backgroundDepth = saved_; }

bool InputDeferred() { return inputDeferrals > 0; }

InputDeferral::InputDeferral() { ++inputDeferrals; }

InputDeferral::~InputDeferral() { --inputDeferrals; }

}  // namespace platform
