# The layers of the source tree, kept apart by the build: each folder's
# headers are found only by the targets that link its library.
#
#   geovanta_layer(<target>)
#
# makes <target>'s folder an include root of its own, so that
# "engine/quiz.h" is found by engine and by what links it (PUBLIC, or
# INTERFACE for a header-only library), and by nothing else: the root is a
# folder of the build tree holding one link, named as the folder, to the
# folder's sources. The project's root itself is never an include folder.
# The layer also asks for C++20 of what builds or links it.
include_guard(GLOBAL)

function(geovanta_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  # A folder within a folder (editions/maps) is linked under its parent's
  # name.
  get_filename_component(parent ${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
  target_compile_features(${target} ${scope} cxx_std_20)
endfunction()
