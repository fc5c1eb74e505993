# The programs, as the catalogue of programs and editions lists them
# (editions/catalogue.json, which editions/catalogue.h follows): the one list
# for the entry points, the manual pages, the web drills, the tests and the
# package.
#
#   GEOVANTA_PROGRAMS          africa;monsoon;andes;europe
#   GEOVANTA_CATALOGUE_ROWS    C++ rows of name, region and present-day region,
#                              for the test that holds the two catalogues alike
include_guard(GLOBAL)

set(GEOVANTA_CATALOGUE ${PROJECT_SOURCE_DIR}/editions/catalogue.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${GEOVANTA_CATALOGUE})
file(READ ${GEOVANTA_CATALOGUE} catalogue)
string(JSON count LENGTH "${catalogue}" programs)
math(EXPR last "${count} - 1")
set(GEOVANTA_PROGRAMS)
set(GEOVANTA_CATALOGUE_ROWS)
foreach(index RANGE ${last})
  set(row)
  foreach(field name region todayRegion)
    string(JSON value GET "${catalogue}" programs ${index} ${field})
    if(field STREQUAL name)
      list(APPEND GEOVANTA_PROGRAMS ${value})
    endif()
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND row "\"${value}\", ")
  endforeach()
  string(APPEND GEOVANTA_CATALOGUE_ROWS "{${row}},\n")
endforeach()
unset(catalogue)
