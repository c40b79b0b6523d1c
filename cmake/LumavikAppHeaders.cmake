# The resource IDs and version numbers of app/, shared by the code that loads the resources, the
# resource script and the asset generator. Their spelling is root-relative: "app/resource.h".
if(NOT TARGET lumavik_app_headers)
  add_library(lumavik_app_headers INTERFACE)
  target_include_directories(lumavik_app_headers INTERFACE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
