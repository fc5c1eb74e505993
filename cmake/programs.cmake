# The programs, as the catalogue of programs and editions lists them
# (editions/catalogue.json): the one list. It is read before the project is
# declared, so that the project's description can count the programs, and
# everything that goes over the programs goes over what it gives:
#
#   GEOVANTA_PROGRAMS        africa;monsoon;andes;europe: the entry points,
#                            the manual pages, the web drills, the tests
#                            and the package
#   GEOVANTA_PROGRAM_COUNT   the number of programs in words: "four"
#   GEOVANTA_PROGRAM_LIST    the names as a phrase: "africa, monsoon, andes
#                            and europe"
#   GEOVANTA_EDITION_DECLARATIONS
#                            C++: each program's two editions declared,
#                            <name>Classic and <name>Today
#   GEOVANTA_CATALOGUE_ROWS  C++: the rows of editions::kPrograms, a program's
#                            name, its two regions and its two editions
#
# editions/CMakeLists.txt writes the two C++ texts into headers of the
# build. A name is lower-case letters and digits, as a program's file, its
# editions' variables and its targets take it; a region is plain text.
#
# Run as a script (`cmake -P cmake/programs.cmake`), it reads and checks
# the catalogue the same way and prints the names, one a line: what the
# shell scripts that go over every program read (scripts/programs).
include_guard(GLOBAL)

set(GEOVANTA_CATALOGUE ${CMAKE_CURRENT_LIST_DIR}/../editions/catalogue.json)
cmake_path(NORMAL_PATH GEOVANTA_CATALOGUE)
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
else()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GEOVANTA_CATALOGUE})
endif()

# A JSON string as a C++ string literal.
function(geovanta_cxx_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

file(READ ${GEOVANTA_CATALOGUE} catalogue)
string(JSON count LENGTH "${catalogue}" programs)
if(count EQUAL 0)
  message(FATAL_ERROR "${GEOVANTA_CATALOGUE}: no programs")
endif()
math(EXPR last "${count} - 1")
set(GEOVANTA_PROGRAMS)
set(GEOVANTA_EDITION_DECLARATIONS)
set(GEOVANTA_CATALOGUE_ROWS)
foreach(index RANGE ${last})
  string(JSON name GET "${catalogue}" programs ${index} name)
  string(JSON region GET "${catalogue}" programs ${index} region)
  string(JSON todayRegion GET "${catalogue}" programs ${index} todayRegion)
  if(NOT name MATCHES "^[a-z][a-z0-9]*$")
    message(FATAL_ERROR "${GEOVANTA_CATALOGUE}: \"${name}\" is not a program's name "
                        "(lower-case letters and digits)")
  endif()
  if(name IN_LIST GEOVANTA_PROGRAMS)
    message(FATAL_ERROR "${GEOVANTA_CATALOGUE}: the program ${name} is listed twice")
  endif()
  foreach(text region todayRegion)
    if(NOT ${text} MATCHES "^[ -~]+$")
      message(FATAL_ERROR "${GEOVANTA_CATALOGUE}: ${name}'s ${text} is not plain text")
    endif()
  endforeach()
  list(APPEND GEOVANTA_PROGRAMS ${name})
  string(APPEND GEOVANTA_EDITION_DECLARATIONS
         "extern const engine::Edition ${name}Classic;\n"
         "extern const engine::Edition ${name}Today;\n")
  geovanta_cxx_literal(name_literal "${name}")
  geovanta_cxx_literal(region_literal "${region}")
  geovanta_cxx_literal(today_literal "${todayRegion}")
  string(APPEND GEOVANTA_CATALOGUE_ROWS
         "    Program{${name_literal}, ${region_literal}, ${today_literal}, "
         "&${name}Classic, &${name}Today},\n")
endforeach()
unset(catalogue)

set(words one two three four five six seven eight nine ten eleven twelve)
if(count GREATER 12)
  set(GEOVANTA_PROGRAM_COUNT ${count})
else()
  list(GET words ${last} GEOVANTA_PROGRAM_COUNT)
endif()
set(GEOVANTA_PROGRAM_LIST ${GEOVANTA_PROGRAMS})
if(count GREATER 1)
  list(POP_BACK GEOVANTA_PROGRAM_LIST final)
  list(JOIN GEOVANTA_PROGRAM_LIST ", " GEOVANTA_PROGRAM_LIST)
  string(APPEND GEOVANTA_PROGRAM_LIST " and ${final}")
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(name IN LISTS GEOVANTA_PROGRAMS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}")
  endforeach()
endif()
