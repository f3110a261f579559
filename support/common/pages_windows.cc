#include "common/pages.h"

// Windows grants large pages only to a privileged process.
void telva::PreferLargePages(uint8_t* /*start*/, size_t /*bytes*/) {}
