# Every .cpp file below a folder, found again at each build.
function(sources_below folder result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes src/<folder> one library. Its include path holds a link to itself and those of the libraries that it names,
# and nothing else, so an include that points up the layers does not compile.
function(add_layer name folder)
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)

  sources_below(${PROJECT_SOURCE_DIR}/src/${folder} sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${view}/empty.cpp CONTENT "")
    set(sources ${view}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} ${ARGN})
endfunction()
