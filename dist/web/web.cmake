# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# The web build of the program (Qt for WebAssembly): what the browser lacks comes with the
# page, in the program's resources: the fonts cut down to the characters the program
# shows, and Qt's Chinese for the standard buttons and edit menus. Included by
# src/CMakeLists.txt for the target velnari.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VELNARI_LRELEASE NAMES lrelease PATHS /usr/lib/qt6/bin REQUIRED)
set(VELNARI_QTBASE_QM /usr/share/qt6/translations/qtbase_zh_CN.qm)
set(web ${CMAKE_CURRENT_BINARY_DIR}/web)
set(web_fonts ${web}/web-fonts/song.otf ${web}/web-fonts/hei.otf ${web}/web-fonts/kai.ttf
              ${web}/web-fonts/serif.ttf)
set(web_qt_fonts ${web}/web-fonts/qt/DejaVuSans.ttf ${web}/web-fonts/qt/DejaVuSansMono.ttf)
file(GLOB_RECURSE web_text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)

add_custom_command(
    OUTPUT ${web}/charset.txt ${web}/charset-kai.txt ${web}/qtbase_cut.ts
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/dist/web/charset.py --root ${PROJECT_SOURCE_DIR}
            --qm ${VELNARI_QTBASE_QM} --out ${web}/charset.txt --kai ${web}/charset-kai.txt
            --ts ${web}/qtbase_cut.ts
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/web/charset.py ${web_text_sources} ${PROJECT_SOURCE_DIR}/resources/help.txt
    COMMENT "The characters the program shows")
add_custom_command(
    OUTPUT ${web_fonts} ${web_qt_fonts}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/dist/web/fonts.py ${web}/charset.txt
            ${web}/charset-kai.txt ${web}/web-fonts
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/web/fonts.py ${web}/charset.txt ${web}/charset-kai.txt
    COMMENT "Fonts cut down to those characters")
add_custom_command(
    OUTPUT ${web}/i18n/qtbase_zh_CN.qm
    COMMAND ${VELNARI_LRELEASE} -silent ${web}/qtbase_cut.ts -qm ${web}/i18n/qtbase_zh_CN.qm
    DEPENDS ${web}/qtbase_cut.ts
    COMMENT "Qt's Chinese for what the program shows of Qt's own")
set_source_files_properties(${web_fonts} ${web_qt_fonts} ${web}/i18n/qtbase_zh_CN.qm PROPERTIES GENERATED TRUE)
qt_add_resources(velnari velnari_web_resources
    PREFIX "/"
    BASE ${web}
    FILES ${web_fonts} ${web}/i18n/qtbase_zh_CN.qm)
# Qt's browser platform loads DejaVu Sans and DejaVu Sans Mono from :/fonts/: there it
# finds the program's cuts of them, and its own whole copies (about 1 MB) stay out of the
# link: the plugin's first resource object, which registers them (and pulls them from the
# plugin's library), is taken out of what the plugin brings to a program.
qt_add_resources(velnari velnari_web_qt_fonts
    PREFIX "/fonts"
    BASE ${web}/web-fonts/qt
    FILES ${web_qt_fonts})
foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_SOURCES INTERFACE_LINK_OPTIONS)
  get_target_property(value Qt6::QWasmIntegrationPlugin ${property})
  if(value)
    string(REPLACE "$<TARGET_OBJECTS:Qt6::QWasmIntegrationPlugin_resources_1>" "" value "${value}")
    list(REMOVE_ITEM value Qt6::QWasmIntegrationPlugin_resources_1)
    set_property(TARGET Qt6::QWasmIntegrationPlugin PROPERTY ${property} "${value}")
  endif()
endforeach()

# Only the plugins the program uses: the platform, and SVG for the icons (the icon engine).
# The picture in About is decoded by the program itself.
qt_import_plugins(velnari EXCLUDE_BY_TYPE imageformats)

# The link's optimisation (binaryen's passes over the whole program): -O2 rather than the
# build type's -Os, for a quicker start at the same size (-O3 was slower and larger; see
# README, Size and start-up). The glue is shortened by the closure compiler, which
# scripts/web.sh provides (EM_CLOSURE_COMPILER).
target_link_options(velnari PRIVATE -O2 --closure 1)
# A build for profiling the start (tests/web/profile-startup.js) keeps the functions' names.
option(VELNARI_WEB_PROFILING "Keep function names in velnari.wasm, for profiling" OFF)
if(VELNARI_WEB_PROFILING)
    target_link_options(velnari PRIVATE --profiling-funcs)
endif()
# The program's own exceptions are caught as on the desktop (a handler's error shows in
# the standard error box, TfrmMain::Connect). A kit built with WebAssembly's own
# exceptions (Qt's feature wasm_exceptions, scripts/web-kit.sh) has Qt's targets pass
# -fwasm-exceptions to the program's code as to Qt's; with a kit without them (the first
# kit, ../shared/wasm-kit/), the program's code is built with emscripten's exception
# catching in JavaScript, which Qt leaves off: Qt's own code keeps it off, and no exception
# ever crosses it.
if(NOT QT_FEATURE_wasm_exceptions)
    foreach(target velnari_engine velnari_desktop velnari_chart velnari_access velnari_window velnari)
        target_compile_options(${target} PRIVATE -fexceptions)
    endforeach()
    target_link_options(velnari PRIVATE -fexceptions)
endif()
