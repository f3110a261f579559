// ProbeLib, which reads the headers of image files.
#pragma once

// 1 and the size in pixels, or 0 with nothing written.
extern "C" int GetImageSize(const wchar_t* path, int* width, int* height);
