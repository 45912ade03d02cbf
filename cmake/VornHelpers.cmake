# Adds each listed folder that holds a CMakeLists.txt, so that folders fill in as work arrives.
function(vorn_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every immediate subfolder that holds a CMakeLists.txt, in name order.
function(vorn_add_all_subdirectories)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}"
       AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vorn_add_test(NAME name SOURCES ... [LIBS ...] [LABEL unit|integration|qml] [GUI] [QTTEST] [X_DISPLAY] [ENV ...])
# GoogleTest cases are registered one by one (GUI: with a widget application);
# a QtTest executable is one CTest test. X_DISPLAY: the test shows windows on
# the shared X display and moves its pointer, so it runs one at a time with
# the gallery runs, whose windows would lose the pointer and the focus to it.
function(vorn_add_test)
  cmake_parse_arguments(T "QTTEST;GUI;X_DISPLAY" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  set(env "QT_QPA_PLATFORM=offscreen" "QT_QUICK_CONTROLS_STYLE=Basic" ${T_ENV})
  set(lock "")
  if(T_X_DISPLAY)
    set(lock RESOURCE_LOCK vorn_x_pointer)
  endif()
  if(T_QTTEST)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} ${lock}
                         ENVIRONMENT "${env}")
  else()
    # The test discovery script cannot carry a list of variables to each test,
    # so the environment is compiled into the test and set by its main.
    if(T_GUI)
      set(test_main vorn_test_gui_main)
    else()
      set(test_main vorn_test_main)
    endif()
    set(env_items "")
    foreach(item IN LISTS env)
      string(REPLACE "\\" "\\\\" item "${item}")
      string(REPLACE "\"" "\\\"" item "${item}")
      string(APPEND env_items "    \"${item}\",\n")
    endforeach()
    set(env_source "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cpp")
    file(GENERATE OUTPUT "${env_source}" CONTENT
"// Generated: the environment this test runs with.\nextern const char* const vornTestEnvironment[];\nconst char* const vornTestEnvironment[] = {\n${env_items}    nullptr,\n};\n")
    target_sources(${T_NAME} PRIVATE "${env_source}")
    target_link_libraries(${T_NAME} PRIVATE ${test_main} GTest::gtest GTest::gmock)
    gtest_discover_tests(${T_NAME}
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} ${lock}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
