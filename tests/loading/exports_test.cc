// The library's boundary, read from the built file. The list is this test's own: hosts are bound to these
// names and ordinals, so a change to the .def file must not pass unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "loading/module.h"

#ifndef _WIN32
#include <elf.h>
#endif

namespace {

using Ordinals = std::map<std::string, int>;
using Names = std::set<std::string>;

// Both platforms check against this table. ELF has no ordinals, so there the names alone count.
const Ordinals kExports = {
    {"ippRotate", 401},
    {"ippResizeScale", 402},
    {"ippResize", 403},
    {"ippCropRect", 404},
    {"ippMirror", 405},
    {"ippMirrorEx", 406},
    {"GetExifInfo", 407},
    {"PimOpenFile", 408},
    {"PimRemoveFile", 409},
    {"UPathToAPath", 410},
    {"APathToUPath", 411},
    {"ImageAlphaComp", 505},
    {"ImageAlphaCompEx", 506},
    {"ImageGeometry", 507},
    {"ImageWarpAffineQuad", 509},
    {"ImageWarpAffineQuadEx", 510},
    {"ImageWarpPerspectQuad", 511},
    {"MakeBorder", 512},
    {"RGBToHLS", 513},
    {"HLSToRGB", 514},
    {"RGBToHSV", 515},
    {"HSVToRGB", 516},
    {"HistEqualization", 517},
    {"HistogramStretch", 518},
    {"GammaCorrect", 519},
    {"BlurImage", 520},
    {"BlurImageEx", 521},
    {"SmoothImage", 522},
    {"FilterSharpen", 523},
    {"DilateImage", 527},
    {"DilateImageI", 528},
    {"ErodeImage", 529},
    {"MorphImage", 530},
    {"AutoWhiteBalance", 534},
    {"WhiteBalance", 535},
    {"MakeImageFrame", 536},
    {"YUV420ToRGB", 601},
    {"RGBToYUV420", 602},
    {"RGBToYUV420Ex", 603},
    {"ConvertImgTo32B", 604},
    {"RGBToGray", 605},
    {"RGB32ToGrayEx", 606},
    {"YUV420ToARGB", 607},
    {"GetImageInfo", 700},
    {"ResizeImageToFileOutOfProcess", 701},
    {"ResizeImageToFile", 702},
    {"DIChangeContent", 801},
    {"DIReset", 802},
    {"DIMakeBlackOnTransPixel", 803},
    {"YUVImageResizeYV12", 901},
    {"YUVImageRotateYV12", 902},
    {"DIChangeAlphaWithValue", 903},
    {"HarfMergeImage", 904},
};

// The offset is in bytes. It is an address relative to the image for a loaded DLL, and a position
// in the file for ELF. The result points into the memory at `base` and is valid only as long as
// that is.
template <class T>
const T* At(const void* base, size_t offset) {
  return reinterpret_cast<const T*>(static_cast<const char*>(base) + offset);
}

#ifdef _WIN32

// A module handle is the address where the image is loaded, so the relative addresses in its
// headers can be added to it directly.
template <class T>
const T* Directory(const void* base, int entry) {
  const auto* headers = At<IMAGE_NT_HEADERS>(base, At<IMAGE_DOS_HEADER>(base, 0)->e_lfanew);
  return At<T>(base, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

// For each DLL that the module imports, in lower case, what it takes: a name, or "#" and an ordinal.
std::map<std::string, Names> ImportsOf(const Module& module) {
  const void* base = module.Handle();
  std::map<std::string, Names> imports;
  // The array of descriptors has no count. It ends at one whose Name is zero.
  for (auto* dll = Directory<IMAGE_IMPORT_DESCRIPTOR>(base, IMAGE_DIRECTORY_ENTRY_IMPORT); dll->Name; ++dll) {
    std::string name = At<char>(base, dll->Name);
    // The case of a DLL's name means nothing to Windows and varies between linkers, while the
    // tests look names up in lower case.
    CharLowerA(name.data());
    // OriginalFirstThunk still holds the names and ordinals after loading. The loader overwrites
    // the other table, FirstThunk, with addresses. Entries are 64 bits wide, and a zero ends them.
    for (auto* entry = At<ULONGLONG>(base, dll->OriginalFirstThunk); *entry; ++entry) {
      // The top bit marks an import by ordinal, with the number in the low 16 bits:
      // 0x8000000000000002 gives "#2". Otherwise the entry leads to a hint followed by the name,
      // and the offset of Name skips the hint.
      imports[name].insert(IMAGE_SNAP_BY_ORDINAL(*entry)
                               ? "#" + std::to_string(IMAGE_ORDINAL(*entry))
                               : At<char>(base, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
    }
  }
  return imports;
}

TEST(Exports, AreExactlyTheListedNamesAndOrdinals) {
  const Module raster("TelvaRaster");
  const void* base = raster.Handle();
  ASSERT_TRUE(base);
  const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(base, IMAGE_DIRECTORY_ENTRY_EXPORT);

  Ordinals found;
  for (DWORD i = 0; i < table->NumberOfNames; ++i) {
    const char* name = At<char>(base, At<DWORD>(base, table->AddressOfNames)[i]);
    // The tables of names and of name ordinals run in parallel. The second holds an index into the
    // functions, counted from Base: with a Base of 401, index 104 is ordinal 505.
    found[name] = static_cast<int>(table->Base + At<WORD>(base, table->AddressOfNameOrdinals)[i]);
  }
  EXPECT_EQ(found, kExports);

  const auto* functions = At<DWORD>(base, table->AddressOfFunctions);
  // The table of functions has a slot for each ordinal from the lowest to the highest, and unused
  // ones are zero. From 401 to 904 there are 504 slots, of which 451 are empty and 53 are left. An
  // export without a name is missing from `found` and shows only here. The number must follow the
  // length of kExports.
  EXPECT_EQ(table->NumberOfFunctions - std::count(functions, functions + table->NumberOfFunctions, 0U), 53)
      << "There is an export without a name.";

  for (const auto& [name, ordinal] : kExports) {
    EXPECT_TRUE(raster.Find(name.c_str())) << name;
    // GetProcAddress takes an ordinal in place of the name's pointer. Both ways must lead to the
    // same function.
    EXPECT_EQ(raster.Find(name.c_str()), raster.Find(MAKEINTRESOURCEA(ordinal))) << name;
  }
}

TEST(Imports, OfDibCoreDibScaleAndTracerGoByOrdinal) {
  const Module raster("TelvaRaster");
  ASSERT_TRUE(raster.Handle());
  auto imports = ImportsOf(raster);
  for (const char* dll : {"dibcore.dll", "dibscale.dll", "tracer.dll"}) {
    // Indexing the map adds an empty set for a DLL that is not imported, and the loop below would
    // pass on it without checking anything.
    EXPECT_FALSE(imports[dll].empty()) << dll;
    for (const std::string& entry : imports[dll]) EXPECT_EQ(entry[0], '#') << dll << ": " << entry;
  }
  EXPECT_EQ(imports["tracer.dll"], Names{"#2"});
}

TEST(Imports, ComeFromWindowsAndOurOwnLibrariesOnly) {
  // In lower case, as ImportsOf gives them. A new dependency of any of the six libraries fails the
  // test until it is added here.
  const Names allowed = {"dibcore.dll", "dibscale.dll", "probelib.dll", "tracer.dll", "telvamemorypool.dll",
                         "gdiplus.dll", "kernel32.dll", "msvcrt.dll",   "ole32.dll"};
  for (const char* name : {"TelvaRaster", "DibCore", "DibScale", "ProbeLib", "Tracer", "TelvaMemoryPool"}) {
    const Module library(name);
    ASSERT_TRUE(library.Handle()) << name;
    for (const auto& [dll, entries] : ImportsOf(library))
      EXPECT_TRUE(allowed.contains(dll)) << name << ": " << dll;
  }
}

#else

// Every symbol that an ELF file offers to other modules.
Names DynamicSymbolsOf(const void* file) {
  // These offsets count from the start of the file, and the section headers need not be in memory
  // once a library is loaded. So this takes the file's bytes, not a module handle.
  const auto* header = At<Elf64_Ehdr>(file, 0);
  const auto* sections = At<Elf64_Shdr>(file, header->e_shoff);
  Names names;
  for (const auto* section = sections; section != sections + header->e_shnum; ++section) {
    if (section->sh_type != SHT_DYNSYM) continue;
    const auto* symbols = At<Elf64_Sym>(file, section->sh_offset);
    for (size_t i = 0; i < section->sh_size / sizeof *symbols; ++i) {
      // Undefined symbols are those the library itself needs from others, and local ones cannot be
      // bound to from outside.
      if (symbols[i].st_shndx == SHN_UNDEF || ELF64_ST_BIND(symbols[i].st_info) == STB_LOCAL) continue;
      // sh_link is the index of the section with this table's strings, and st_name is an offset
      // within it.
      names.insert(At<char>(file, sections[section->sh_link].sh_offset + symbols[i].st_name));
    }
  }
  return names;
}

TEST(Exports, AreExactlyTheListedNames) {
  const Module raster("TelvaRaster");
  ASSERT_TRUE(raster.Handle());
  Names expected;
  for (const auto& [name, ordinal] : kExports) {
    expected.insert(name);
    EXPECT_TRUE(raster.Find(name.c_str())) << name;
  }
  // The file's bytes live until the end of this statement, which is enough, as the names are
  // copied into strings.
  EXPECT_EQ(DynamicSymbolsOf(kit::ReadFile(kit::HostFolder() + L"/libTelvaRaster.so").data()), expected);
}

#endif

}  // namespace
