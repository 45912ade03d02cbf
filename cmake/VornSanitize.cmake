# VORN_SANITIZE: a comma-separated list of sanitizers (for example
# "address,undefined" or "thread") that every target is built and linked with.
# The first report ends the program, so that a report fails its test.
set(VORN_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them; empty for none")
if(VORN_SANITIZE)
  add_compile_options(-fsanitize=${VORN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VORN_SANITIZE})
  # The instrumentation makes g++ see uninitialised reads that are not there;
  # the normal build keeps that warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  if(VORN_SANITIZE MATCHES "address")
    add_library(vorn_keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/KeepLibrariesLoaded.cpp)
    link_libraries(vorn_keep_libraries_loaded)
  endif()
endif()
if(VORN_SANITIZE MATCHES "thread")
  # Processes start as forks: see the file.
  add_library(vorn_tsan_process_start OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerProcessStart.c)
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:vorn_tsan_process_start>")
endif()
