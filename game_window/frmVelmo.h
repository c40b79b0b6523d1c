// The game's one window: its stored description, with the handlers bound in it.
#pragma once

#include "runtime/Description.h"

namespace lumavik {

extern const runtime::FormDescription frmVelmo;

}  // namespace lumavik
