# What all of the project's own targets have in common.

add_library(vqui_options INTERFACE)
target_include_directories(vqui_options INTERFACE src include .)
target_compile_definitions(vqui_options INTERFACE
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_compile_options(vqui_options INTERFACE
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wshadow=local;-Werror;-Wno-missing-field-initializers>")
# GCC 12 sees overruns in std::wstring's own code, where there are none, once it has inlined it.
target_compile_options(vqui_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overread>>")
if(VQUI_CHECKED)
  target_compile_options(vqui_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fno-sanitize=vptr;-fsanitize-undefined-trap-on-error>")
endif()
target_link_libraries(vqui_options INTERFACE
  winspool comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid setupapi iphlpapi ws2_32 version)

set(VQUI_COMMON_HEADERS
  <windows.h> <commctrl.h> <winspool.h> <objbase.h> <oleauto.h> <wrl/client.h>
  <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <set> <span> <string> <string_view>
  <unordered_map> <variant> <vector>)

# Every source file below the given folders.
function(vqui_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the project's options and the precompiled header.
function(vqui_configure target)
  target_link_libraries(${target} PUBLIC vqui_options)
  if(target STREQUAL "vqui_base")
    target_precompile_headers(${target} PRIVATE ${VQUI_COMMON_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM vqui_base)
  endif()
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# A library of everything below `folder`, which uses the libraries that follow.
function(vqui_library target folder)
  vqui_sources(sources ${folder})
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARGN})
  vqui_configure(${target})
endfunction()

# A console program of everything below `folder`, which starts at wmain.
function(vqui_program target folder)
  vqui_sources(sources ${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_link_options(${target} PRIVATE -municode)
  vqui_configure(${target})
endfunction()

# A DLL of everything below `folder`, which exports what the folder's .def file lists.
function(vqui_module target folder)
  vqui_sources(sources ${folder})
  file(GLOB exports CONFIGURE_DEPENDS ${folder}/*.def)
  add_library(${target} MODULE ${sources} ${exports})
  target_link_libraries(${target} PRIVATE ${ARGN})
  vqui_configure(${target})
endfunction()

# Makes a program one that installs the driver and shows its windows.
function(vqui_use_host target)
  target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/host/program.rc")
  target_link_libraries(${target} PRIVATE vqui_host)
  add_dependencies(${target} vqui_runtime)
endfunction()
