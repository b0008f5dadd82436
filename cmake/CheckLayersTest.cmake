cmake_minimum_required(VERSION 3.25)
# Shows that CheckLayers.cmake finds a Qt include below the Qt layer in each way it can be spelt,
# and lets the same include pass in the Qt layer. Each case is a one-file source tree in WORK.
# Run as: cmake -DWORK=<scratch folder> -P CheckLayersTest.cmake
set(check "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")
set(spellings "<QString>" "<QtCore/QString>" "<QtWidgets/QWidget>" "\"QtCore/QString\"" "<QtCore>"
              " <QtGui/qpainter.h>")
set(failures "")

# Runs the layering check over a tree whose only source is src/<layer>/Fault.h holding `line`;
# sets `result` to the check's exit code and `output` to what it printed, on one line.
function(check_tree layer line)
  file(REMOVE_RECURSE "${WORK}/tree")
  file(WRITE "${WORK}/tree/src/${layer}/Fault.h" "#pragma once\n${line}\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK}/tree -P "${check}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps its error messages: the words are compared with the wrapping undone.
  string(REGEX REPLACE "[ \n]+" " " text "${out}${err}")
  set(result "${code}" PARENT_SCOPE)
  set(output "${text}" PARENT_SCOPE)
endfunction()

foreach(spelling IN LISTS spellings)
  check_tree(core "#include ${spelling}")
  if(result EQUAL 0 OR NOT output MATCHES "only the Qt layer may include Qt")
    string(APPEND failures "core including ${spelling} passed the check\n")
  endif()
  check_tree(qtgui "#include ${spelling}")
  if(NOT result EQUAL 0)
    string(APPEND failures "qtgui including ${spelling} was refused: ${output}\n")
  endif()
endforeach()

# The program's own headers whose names start with Q are not Qt's.
check_tree(core "#include \"core/QueryTotals.h\"")
if(NOT result EQUAL 0)
  string(APPEND failures "a project header starting with Q was refused: ${output}\n")
endif()

file(REMOVE_RECURSE "${WORK}/tree")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
