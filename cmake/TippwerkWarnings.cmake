# The compiler as a reviewer. Every target of this tree (libraries, programs,
# tests, benchmarks, fuzz targets, tools) links tippwerk_warnings, so one set
# of warnings holds everywhere and CI turns it into errors. Qt, GoogleTest,
# Google Benchmark and the other libraries come in through imported targets,
# whose headers are system includes: their code is not judged by these flags.
add_library(tippwerk_warnings INTERFACE)
target_compile_options(tippwerk_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  -Wshadow               # a local or parameter that hides another name
  -Wold-style-cast       # a C cast says nothing about which conversion is meant
  -Wnon-virtual-dtor     # deleting through a base pointer must run the right destructor
  -Woverloaded-virtual   # an overload that hides the virtual it meant to override
  $<$<BOOL:${TIPPWERK_WERROR}>:-Werror>)

# A target that does not link tippwerk_warnings would build with no warnings
# at all, silently: configuring fails instead, naming the target.
function(tw_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tw_targets_in(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tw_require_warnings_everywhere)
  tw_targets_in(${CMAKE_SOURCE_DIR} targets)
  set(missing)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # Qt's resource step makes object libraries of generated code only.
    if(target MATCHES "_resources_[0-9]+$")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(NOT "tippwerk_warnings" IN_LIST libs)
      list(APPEND missing ${target})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    message(FATAL_ERROR "These targets do not link tippwerk_warnings: ${names}. "
      "Add it to their target_link_libraries (see cmake/TippwerkWarnings.cmake).")
  endif()
endfunction()
