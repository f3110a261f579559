/* The types that all of TelvaRaster's headers share. */
#ifndef TELVA_TYPES_H
#define TELVA_TYPES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define TELVA_API extern "C"
#else
#define TELVA_API extern
#endif

/* An image, or the place for one. DibCreate makes a handle and DibDestroy releases it. */
typedef struct Dib* DibHandle;

#ifdef _WIN32
#include <windows.h>
#else
/* The records of a Windows bitmap, for systems that have no <windows.h>. */
typedef struct tagBITMAPINFOHEADER {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;
  uint16_t biPlanes;
  uint16_t biBitCount;
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
} BITMAPINFOHEADER;

typedef struct tagRGBQUAD {
  uint8_t rgbBlue;
  uint8_t rgbGreen;
  uint8_t rgbRed;
  uint8_t rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO;
#endif

#endif
