# Installs the build into a scratch prefix and checks what a desktop needs to
# find and start the program there: the menu entry and the command it runs,
# the icon in every size, the software-centre metadata, and the manual.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...] -P CheckInstall.cmake

cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures)
set(entry "${PREFIX}/share/applications/lumbrix.desktop")
set(metainfo "${PREFIX}/share/metainfo/org.example.lumbrix.metainfo.xml")
foreach(path bin/lumbrix bin/lumbrix-sql share/lumbrix/Lumbrix_template share/lumbrix/help/index.html
        share/doc/lumbrix/LICENSE share/icons/hicolor/scalable/apps/lumbrix.svg
        share/applications/lumbrix.desktop share/metainfo/org.example.lumbrix.metainfo.xml)
  if(NOT EXISTS "${PREFIX}/${path}")
    list(APPEND failures "missing ${path}")
  endif()
endforeach()

# The icon theme ignores a bitmap of the wrong size: read the width and
# height from the PNG header.
foreach(size 16 22 24 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/lumbrix.png")
  if(NOT EXISTS "${icon}")
    list(APPEND failures "missing the ${size}x${size} icon")
    continue()
  endif()
  file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    list(APPEND failures "the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

if(EXISTS "${entry}")
  file(STRINGS "${entry}" lines)
  set(keys)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z]+(\\[[A-Za-z_]+\\])?)=(.*)$")
      list(APPEND keys "${CMAKE_MATCH_1}")
      set("value_${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}")
    endif()
  endforeach()
  foreach(key Name Name[zh_TW] Comment Comment[zh_TW] Exec Icon)
    if(NOT key IN_LIST keys)
      list(APPEND failures "the menu entry has no ${key}")
    endif()
  endforeach()
  string(REGEX REPLACE " .*" "" command "${value_Exec}")
  if(NOT EXISTS "${PREFIX}/bin/${command}")
    list(APPEND failures "the menu entry runs '${command}', which is not installed")
  endif()
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/${value_Icon}.svg")
    list(APPEND failures "the menu entry's icon '${value_Icon}' is not installed")
  endif()
endif()
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">lumbrix.desktop</launchable>")
    list(APPEND failures "the metainfo does not name lumbrix.desktop as what it launches")
  endif()
endif()

# The desktop's own checkers, where the machine has them.
if(DESKTOP_FILE_VALIDATE AND EXISTS "${entry}")
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    list(APPEND failures "desktop-file-validate: ${out}")
  endif()
endif()
if(APPSTREAMCLI AND EXISTS "${metainfo}")
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(APPEND failures "appstreamcli validate: ${out}")
  endif()
endif()

file(REMOVE_RECURSE "${PREFIX}")
if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "The installed tree is incomplete:\n  ${report}")
endif()
