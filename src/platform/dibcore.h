// DibCore. Its operations stand in a public header, because hosts call them too.
#pragma once

#include "DibCore.h"
#include "platform/owned.h"

namespace telva {

using OwnedDib = Owned<Dib, DibDestroy>;

}  // namespace telva
