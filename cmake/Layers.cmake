# The layers, as the build enforces them. Headers are included by their path from the project's root
# ("platform/text/Cp1252.h"), yet a target sees a folder's headers only when it links a library of
# that folder: each folder gets an include root of its own in the build tree, which holds a link to
# that folder alone.
function(target_folder_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER ${folder} root_name)
  set(root ${PROJECT_BINARY_DIR}/include/${root_name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
