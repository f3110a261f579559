/* What a JPEG file says about its picture and the camera that took it. */
#ifndef TELVA_EXIF_H
#define TELVA_EXIF_H

#include "types.h"

/* A field that the file does not give is 0. Texts are the file's own bytes, cut to fit and terminated. Where
 * a tag occurs twice the later one counts, so the resolution is often the thumbnail's. */
typedef struct ExifInfo {
  char ExifVersion[5];
  char Make[32];
  char Model[40];
  char DateTimeOriginal[20]; /* "2024-05-17 09:30:00" */
  int32_t Height;            /* In pixels, from the frame header. */
  int32_t Width;
  int32_t Orientation; /* 1 to 8; 0 for any other value. */
  int32_t IsColor;     /* 1 if the frame has exactly three components. */
  int32_t FrameMarker; /* 0xC0 for baseline, 0xC2 for progressive, and so on. */
  int32_t FlashFired;
  float FocalLength;     /* Millimetres. */
  float ExposureTime;    /* Seconds; from the shutter speed value if there is no exposure time. */
  float FNumber;         /* From the aperture or maximum aperture value if there is no f-number. */
  float SubjectDistance; /* Metres. */
  float SensorWidth;     /* Inches, worked out from the longer side and the focal-plane resolution. */
  float ExposureBias;    /* APEX. */
  int32_t LightSource;   /* This and the next two are EXIF's codes. */
  int32_t MeteringMode;
  int32_t ExposureProgram;
  int32_t IsoSpeed; /* A value below 50 is multiplied by 200. */
  int32_t CompressedBitsPerPixel;
  float FocalPlaneXResolution;
  float FocalPlaneYResolution;
  float FocalPlaneUnit; /* Inches per unit of the two fields above. */
  float XResolution;
  float YResolution;
  float ResolutionUnit;  /* Inches per unit of the two fields above. */
  float BrightnessValue; /* APEX. */
  char Comment[1000];    /* The first comment segment if it follows the Exif block, else the user comment. */

  /* The library's working fields. It never writes them in a host's record, which may end here. */
  const uint8_t* ThumbnailData;
  uint32_t ThumbnailSize;
  uint8_t ExifParsed;
} ExifInfo;

/* Reads a JPEG file's Exif block. `info` receives 1196 bytes, up to the end of Comment. `thumbnail` points to
 * null or to a handle of the caller's: the embedded thumbnail is loaded into that handle, or into a new one
 * that the caller then owns. If there is no thumbnail, or it does not decode, the handle is destroyed and
 * `*thumbnail` becomes null. Either pointer may be null.
 *
 * Fails, and writes nothing, unless the last Exif block among the first 20 segments is sound; APP0 and other
 * APP1 segments do not count, and damage behind the block does not matter. Two kinds of damage are reported
 * on standard output: too many fill bytes, and an end of image before any scan.
 *
 * The thumbnail passes through a temporary file in the current directory. If that cannot be written, the
 * result is 0 with `info` filled and `*thumbnail` as it was. A thumbnail for whose pixels there is no memory
 * counts as one that does not decode. So does one that claims more than 2^22 pixels, or whose size cannot be
 * read from its header, or that is a TIFF stream; no decoder sees these. */
TELVA_API int GetExifInfo(const wchar_t* path, ExifInfo* info, DibHandle* thumbnail);

#endif
