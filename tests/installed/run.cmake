# Installs the build into an empty folder, then builds and runs the host project of this folder against it.
set(work "${BUILD}/installed")
set(prefix "${work}/the prefix")
file(REMOVE_RECURSE "${work}")

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Moving the tree shows that nothing in it remembers where it was installed.
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${work}/staging")
file(RENAME "${work}/staging" "${prefix}")

# An empty or relative entry in a run path would load libraries from the working folder.
if(NOT TOOLCHAIN)
  file(GLOB_RECURSE files "${BUILD}/bin/*" "${prefix}/*.so" "${prefix}/*.exe")
  foreach(file IN LISTS files)
    execute_process(COMMAND readelf --dynamic "${file}" OUTPUT_VARIABLE tags COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\\(R(UN)?PATH\\)[^\n]*" run_path "${tags}")
    if(run_path MATCHES "\\[[^$]|:[^$ ]")
      message(FATAL_ERROR "${file} looks for libraries in the working folder: ${run_path}")
    endif()
  endforeach()
endif()

run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${work}/host" -G "${GENERATOR}"
  "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DHOST_FOLDER=${prefix}/${BINDIR}")
run("${CMAKE_COMMAND}" --build "${work}/host")
run("${CMAKE_CTEST_COMMAND}" --test-dir "${work}/host" --output-on-failure --no-tests=error)

# The width and height in the PNG's header: 64 x 32, fitted to 400 x 400 and turned.
file(READ "${work}/host/turned.png" size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "000000c800000190")
  message(FATAL_ERROR "The host's picture is not 200 x 400: ${size}")
endif()
