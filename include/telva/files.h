/* Image files and paths. A wide path is UTF-16 on Windows; on Linux it is code points, which reach the
 * disk as UTF-8 whatever the locale. */
#ifndef TELVA_FILES_H
#define TELVA_FILES_H

#include <stdio.h>

#include "types.h"

/* Reads the size of a JPEG, PNG, GIF, BMP or TIFF file from its header, without decoding any pixels. Fails,
 * and writes nothing, for any other file and for one that claims more than 2^28 pixels. */
TELVA_API int GetImageInfo(const wchar_t* path, int* width, int* height);

/* Loads a file, scales it up or down to fit the box in its own proportions, and saves it as PNG whatever
 * the destination's extension. Each side is truncated and then rounded down to an even number: 640 x 480
 * in a box of 333 x 333 gives 332 x 248. The two paths may be the same.
 * False when the source does not load, a side comes out as 0, memory runs out or the save fails; no file is
 * written then, and an existing one stays as it was. */
TELVA_API bool ResizeImageToFile(const wchar_t* sourcePath, const wchar_t* destinationPath, int maxWidth,
                                 int maxHeight);

#endif
