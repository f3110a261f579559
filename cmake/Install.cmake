# What `cmake --install` lays out, with the package for find_package(TelvaRaster).
include(CMakePackageConfigHelpers)

# The worker finds the libraries where they are installed, and beside itself once a host has copied them all.
file(RELATIVE_PATH bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
set_property(TARGET ScaleWorker APPEND PROPERTY INSTALL_RPATH "$ORIGIN/${bin_to_lib}")

install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS TelvaRaster DibCore DibScale ProbeLib Tracer TelvaMemoryPool ScaleWorker EXPORT TelvaRaster)

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/TelvaRaster")
install(EXPORT TelvaRaster NAMESPACE TelvaRaster:: FILE TelvaRasterTargets.cmake DESTINATION "${package_folder}")
write_basic_package_version_file(TelvaRasterConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/TelvaRasterConfig.cmake "${PROJECT_BINARY_DIR}/TelvaRasterConfigVersion.cmake"
  DESTINATION "${package_folder}")
