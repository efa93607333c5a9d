# Fails when the module's dynamic symbol table defines a name other than the
# module entry, the tie and basic-object creators, the tie meta-objects and the
# conditions, or when one of those names or families is missing: the version
# script (QORTPSModel.map) admits these and nothing else.
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(families
  "QOROMGetModuleObject"
  "CreateTIE[A-Za-z0-9_]+"
  "CreateBOA[A-Za-z0-9_]+"
  "QORTPSCondition[A-Za-z0-9_]+"
  "QORTPSCondRestrictedAreaAnnot"
  "TIE[A-Za-z0-9_]+::MetaObject\\(\\)")
set(bad "")
set(count 0)
set(found "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  math(EXPR count "${count} + 1")
  set(matched FALSE)
  foreach(family IN LISTS families)
    if(name MATCHES "^(${family})$")
      set(matched TRUE)
      list(APPEND found "${family}")
    endif()
  endforeach()
  if(NOT matched)
    string(APPEND bad "  ${name}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "the module exports names it should not:\n${bad}")
endif()
foreach(family IN LISTS families)
  list(FIND found "${family}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "the version script admits ${family}, which the module does not define")
  endif()
endforeach()
message(STATUS "module exports: ${count} names, all expected")
