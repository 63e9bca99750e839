# add_folder(<folder> [USES <targets>...] [PRIVATELY <targets>...])
#
# Makes a library of the sources in a folder; rooms/level1 gives the target rooms_level1. A target sees the headers
# of its own folder and of those that it uses, and no others, so an include that runs the wrong way does not compile.
function(add_folder folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATELY" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    publish_headers(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
endfunction()

function(publish_headers target folder)
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    file(MAKE_DIRECTORY ${include_root}/${folder})
    foreach(header ${headers})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${include_root}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()
