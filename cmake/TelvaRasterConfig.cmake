# A host links TelvaRaster::TelvaRaster, which brings in the headers and DibCore. The other targets, such as
# TelvaRaster::ScaleWorker, name the files to ship.
include("${CMAKE_CURRENT_LIST_DIR}/TelvaRasterTargets.cmake")
