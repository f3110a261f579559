#include "scaleworker/wide_main.h"

int wmain(int argc, wchar_t** argv) { return WideMain({argv + 1, argv + argc}); }
