# Shared build rules.
#
# Sources are collected per folder: a file ending in _win32.cpp builds only in the
# Windows build, one ending in _posix.cpp only in the native build, every other
# .cpp in both. Test sources are the *_test.cpp files of a tests folder; each
# folder becomes one test program.

if(RAVLO_WIN32)
  # SSE2 arithmetic so that products such as length x 100 round the same in both builds.
  add_compile_options(-msse2 -mfpmath=sse)
  # A host that is not C++ calls with a stack aligned to 4 bytes only; SSE spills need 16.
  add_compile_options(-mstackrealign)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

if(RAVLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(RAVLO_FUZZ)
  # Instrument every library for coverage so that the fuzzers see the readers' branches;
  # the fuzz targets themselves link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

function(ravlo_sources out dir)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(result)
  foreach(f ${all})
    if(f MATCHES "_test\\.cpp$")
      continue()
    elseif(f MATCHES "_win32\\.cpp$")
      if(RAVLO_WIN32)
        list(APPEND result ${f})
      endif()
    elseif(f MATCHES "_posix\\.cpp$")
      if(NOT RAVLO_WIN32)
        list(APPEND result ${f})
      endif()
    else()
      list(APPEND result ${f})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# ravlo_library(name DIR dir [DEPS targets...])
function(ravlo_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  ravlo_sources(src ${A_DIR})
  add_library(${name} STATIC ${src})
  target_include_directories(${name} PUBLIC ${A_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# ravlo_tests(name DIR dir [DEPS targets...]): one test program from the folder's *_test.cpp files.
function(ravlo_tests name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${A_DIR}/*_test.cpp)
  set(src)
  foreach(f ${all})
    if(f MATCHES "_win32_test\\.cpp$" AND NOT RAVLO_WIN32)
      continue()
    endif()
    if(f MATCHES "_posix_test\\.cpp$" AND RAVLO_WIN32)
      continue()
    endif()
    list(APPEND src ${f})
  endforeach()
  if(NOT src)
    return()
  endif()
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${A_DEPS} gtest gtest_main)
  target_compile_definitions(${name} PRIVATE RAVLO_FIXTURES_DIR="${RAVLO_FIXTURES_DIR}"
                                             RAVLO_LARGE_FIXTURES_DIR="${RAVLO_LARGE_FIXTURES_DIR}")
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# Fixtures are addressed from the test programs; under Wine the Unix root is drive Z:.
# The large ones are written into the build tree by the fixture script (tests/CMakeLists.txt).
set(RAVLO_LARGE_FIXTURES_PATH "${CMAKE_BINARY_DIR}/large-fixtures")
if(RAVLO_WIN32)
  set(RAVLO_FIXTURES_DIR "Z:${CMAKE_SOURCE_DIR}/tests/fixtures")
  set(RAVLO_LARGE_FIXTURES_DIR "Z:${RAVLO_LARGE_FIXTURES_PATH}")
else()
  set(RAVLO_FIXTURES_DIR "${CMAKE_SOURCE_DIR}/tests/fixtures")
  set(RAVLO_LARGE_FIXTURES_DIR "${RAVLO_LARGE_FIXTURES_PATH}")
endif()
