# Sources are split by what they may depend on: views (src/app, features/*/presentation/views,
# src/platform/gui) go to tovlira_ui, everything else under src/ to tovlira_core.
function(_tovlira_glob out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  # The programs' own files: their targets name them.
  list(FILTER files EXCLUDE REGEX "/src/(main|platform/windows/relaunch)\\.cpp$")
  # The layers over the system's own services are built on their system only.
  if(WIN32)
    list(FILTER files EXCLUDE REGEX "/src/platform/posix/")
  else()
    list(FILTER files EXCLUDE REGEX "/src/platform/windows/")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

set(_TOVLIRA_UI_REGEX "/src/app/|/presentation/views/|/src/platform/gui/")

function(tovlira_collect_core_sources out)
  _tovlira_glob(files)
  list(FILTER files EXCLUDE REGEX "${_TOVLIRA_UI_REGEX}")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(tovlira_collect_ui_sources out)
  _tovlira_glob(files)
  list(FILTER files INCLUDE REGEX "${_TOVLIRA_UI_REGEX}")
  set(${out} ${files} PARENT_SCOPE)
endfunction()
