# The layers, as the build enforces them. Headers are included by their path from the project's root
# ("platform/text/Cp1252.h"), yet a target sees a library's headers only when it links that
# library: each library has an include root of its own in the build tree, which holds its public
# headers alone, however many libraries share its folder.
#
# target_folder_headers(target [HEADERS a.h b.h ...])
# The public headers are the header beside each of the target's sources (X.h beside X.cpp) and the
# headers named, for the header-only parts and for libraries without sources. Each one is a one-line
# header in the root that includes the real one by its full path, so that the compiler's messages
# and an editor's jumps land in the source folder, an edit of a header needs no new configuration,
# and no symbolic link is needed (Windows makes them only with special rights).
function(target_folder_headers target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/headers/${target})

  set(headers ${ARG_HEADERS})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM stem)
    if(source MATCHES "\\.(c|cpp)$" AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${stem}.h)
      list(APPEND headers ${stem}.h)
    endif()
  endforeach()

  set(forwarding)
  foreach(header IN LISTS headers)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${target}: no header ${header} in ${folder}")
    endif()
    set(real ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(CONFIGURE OUTPUT ${root}/${folder}/${header} CONTENT "#include \"@real@\"\n" @ONLY)
    list(APPEND forwarding ${root}/${folder}/${header})
  endforeach()
  # A header that left the library since the last configuration must not stay visible through it.
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${root}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST forwarding)
      file(REMOVE ${file})
    endif()
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
