/* DibCore: the image handles that TelvaRaster works on, and the files they come from and go to.
 *
 * An image is one block of rows, bottom row first, each padded to a multiple of 4 bytes. At 32 bits a
 * pixel is the bytes B, G, R, A. Where there is no other result, 1 is success and 0 is failure. */
#ifndef TELVA_DIBCORE_H
#define TELVA_DIBCORE_H

#include "telva/types.h"

/* A new handle without an image, or null when memory has run out. */
TELVA_API DibHandle DibCreate(void);

/* Releases the handle and its image. Accepts null. */
TELVA_API void DibDestroy(DibHandle h);

/* Replaces the image with one of 1, 4, 8, 24 or 32 bits whose pixels and palette are all zero. Another
 * depth, a side below 1, a block of 2 GiB or more or a lack of memory leaves the handle without an image. */
TELVA_API int DibAllocate(DibHandle h, int width, int height, int bitsPerPixel);

/* As DibAllocate. Nothing is read through `unused`. */
TELVA_API int DibRecreate(DibHandle h, int width, int height, const void* unused, int bitsPerPixel);

/* Replaces the image with a copy of packed 32-bit pixels, bottom row first; they may be the handle's own.
 * On failure the handle is as it was. */
TELVA_API int DibSetContent(DibHandle h, int width, int height, const void* pixels);

/* Stores `value` in every pixel: 0xAARRGGBB at 32 bits, and as many of its low bits as fit otherwise. */
TELVA_API int DibFill(DibHandle h, uint32_t value);

/* Replaces the image with that of a JPEG or PNG file (on Windows, of any file that the system decodes),
 * always at 32 bits. The content tells the format. No gamma, profile or orientation is applied. A file that
 * is damaged, cut short or larger than 2^28 pixels fails and leaves the handle as it was. On Windows,
 * damage is noticed only as far as the system's decoder reports it. On Linux, zeros behind the compressed
 * data and a missing end marker or IEND do no harm, as long as the picture is whole without them. */
TELVA_API int DibLoadFile(DibHandle h, const wchar_t* path);

/* Writes a PNG file with alpha; `mimeType` must be L"image/png". The file appears whole or not at all, and
 * a failure leaves an existing one as it was. It is written beside the destination and renamed, so the folder
 * must be writable, and other hard links keep the old content. A file that the caller may not write fails.
 * On Linux the permissions stay, and so do owner and group where the process may keep them. A symbolic link
 * stays too, and the file behind it is replaced; a link to nothing, a device or a pipe fails. */
TELVA_API int DibSaveFile(DibHandle h, const wchar_t* path, const wchar_t* mimeType);

/* The accessors give 0 or null for a null handle and for one without an image. Their pointers are good
 * until the image is replaced. Behind the header of DibGetInfo lie the 2, 16 or 256 palette entries of an
 * image of 1, 4 or 8 bits; the host sets the colours there. */
TELVA_API const BITMAPINFO* DibGetInfo(DibHandle h);
TELVA_API uint8_t* DibGetBits(DibHandle h);
TELVA_API int DibGetStride(DibHandle h);
TELVA_API int DibGetBitCount(DibHandle h);
TELVA_API int DibGetWidth(DibHandle h);
TELVA_API int DibGetHeight(DibHandle h);

#endif
