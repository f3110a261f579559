#pragma once

#include <string>
#include <vector>

// The program proper, which gives the exit code. The arguments are those behind the program's own path.
int WideMain(const std::vector<std::wstring>& arguments);
