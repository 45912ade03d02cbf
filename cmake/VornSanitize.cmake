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
  # Linked into every program of such a build: see each file.
  set(program_parts)
  if(VORN_SANITIZE MATCHES "address")
    list(APPEND program_parts KeepLibrariesLoaded.cpp)
  endif()
  if(VORN_SANITIZE MATCHES "thread")
    list(APPEND program_parts ThreadSanitizerProcessStart.c)
  endif()
  if(program_parts)
    list(TRANSFORM program_parts PREPEND ${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/)
    add_library(vorn_sanitizer_program_parts OBJECT ${program_parts})
    link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:vorn_sanitizer_program_parts>")
  endif()
endif()
