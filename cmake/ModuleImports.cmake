# Writes the GNU linker's dynamic list of the program: the global symbols the load-on-demand modules use from
# outside, and the inline functions, template instances and their statics that they also define, which must
# resolve to the program's one copy. The program exports only those of them it defines.
#   cmake -DNM=<nm> -DOBJECT_LIST=<file naming an object a line> -DOUTPUT=<list> -P ModuleImports.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${OBJECT_LIST} objects)
execute_process(COMMAND ${NM} --format=posix --extern-only ${objects}
                OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read the modules' objects")
endif()
# A line: name, type, then value and size for a defined symbol. U: needed; V, W, u: defined weak or unique.
string(REGEX MATCHALL "[^ \n]+ [UVWuvw][^\n]*" lines "${table}")
set(names "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " .*" "" name "${line}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\";\n  \"" body)
set(content "{\n  \"${body}\";\n};\n")
# Rewritten only when it changes, so that the program is linked again only then.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${content}")
