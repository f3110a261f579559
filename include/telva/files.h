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
 * in a box of 333 x 333 gives 332 x 248. The two paths may be the same. The save is that of DibSaveFile.
 * False when the source does not load, a side comes out as 0, memory runs out or the save fails; no file is
 * written then, and an existing one stays as it was. */
TELVA_API bool ResizeImageToFile(const wchar_t* sourcePath, const wchar_t* destinationPath, int maxWidth,
                                 int maxHeight);

/* As ResizeImageToFile, but in a process of its own, so that no file can take the host down. That process is
 * ScaleWorker.exe, which must lie beside the host's executable with the libraries. The call waits for it
 * however long it takes, and gives 1 only if it ended with success. On Linux a host that ignores SIGCHLD, or
 * collects children that it did not start, loses that answer and gets 0. */
TELVA_API int ResizeImageToFileOutOfProcess(const wchar_t* sourcePath, const wchar_t* destinationPath,
                                            int width, int height);

/* Convert a path from and to the ANSI code page, which on Linux is Windows-1252. A character that it lacks
 * becomes '?', or on Windows one that looks like it. The capacity and the result both count the terminator.
 * A capacity of 0 only asks for the count. The result is 0 for a null pointer, and for too small a buffer,
 * which is then not terminated. */
TELVA_API int APathToUPath(const char* path, wchar_t* out, int outChars);
TELVA_API int UPathToAPath(const wchar_t* path, char* out, int outBytes);

/* As fopen; null on failure. The stream is the caller's to close, with the C runtime that the library uses:
 * msvcrt.dll on Windows. */
TELVA_API FILE* PimOpenFile(const wchar_t* path, const wchar_t* mode);

/* Removes a file, but never a folder. */
TELVA_API int PimRemoveFile(const wchar_t* path);

#endif
