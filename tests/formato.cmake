# Names every source file whose layout differs from what clang-format (with the
# repository's .clang-format) makes of it, and fails when there is one.
set(files)
foreach(dir src tests tools bench fuzz)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h
       ${ROOT}/${dir}/*.c)
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --ferror-limit=1 ${files}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE out)
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" lines
       "${out}")
set(differ)
foreach(line ${lines})
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" f "${line}")
  list(APPEND differ ${f})
endforeach()
list(REMOVE_DUPLICATES differ)
if(differ)
  list(JOIN differ "\n  " names)
  message(FATAL_ERROR "these files are not clang-formatted (clang-format -i FILE):\n  ${names}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clang-format failed:\n${out}")
endif()
