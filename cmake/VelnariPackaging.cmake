# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
#
# The Debian package (cpack -G DEB): manual pages, the Debian copyright and changelog,
# and the package's control fields. Included from the top-level CMakeLists.txt after
# VELNARI_APP_ID is set.

find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Manual pages and the changelog are installed compressed, as Debian wants them: -n
# keeps the name and time stamp out, so the same text gives the same bytes.
set(VELNARI_GZ_DIR ${PROJECT_BINARY_DIR}/dist)
set(VELNARI_GZ_FILES)
function(velnari_gzip source output)
    get_filename_component(dir ${VELNARI_GZ_DIR}/${output} DIRECTORY)
    add_custom_command(OUTPUT ${VELNARI_GZ_DIR}/${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${GZIP_EXECUTABLE} -9nc ${source} > ${VELNARI_GZ_DIR}/${output}
        DEPENDS ${source}
        COMMENT "Compressing ${output}"
        VERBATIM)
    set(VELNARI_GZ_FILES ${VELNARI_GZ_FILES} ${VELNARI_GZ_DIR}/${output} PARENT_SCOPE)
endfunction()
velnari_gzip(${PROJECT_SOURCE_DIR}/dist/man/velnari.1 man/velnari.1.gz)
velnari_gzip(${PROJECT_SOURCE_DIR}/dist/man/zh_CN/velnari.1 man/zh_CN/velnari.1.gz)
velnari_gzip(${PROJECT_SOURCE_DIR}/dist/debian/changelog changelog.gz)
add_custom_target(velnari_dist_files ALL DEPENDS ${VELNARI_GZ_FILES})

install(FILES ${VELNARI_GZ_DIR}/man/velnari.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELNARI_GZ_DIR}/man/zh_CN/velnari.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
install(FILES dist/debian/copyright ${VELNARI_GZ_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velnari)
install(FILES dist/debian/velnari.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velnari)

# The package's extended description is the AppStream description, one paragraph per
# <p>, wrapped for the control file.
function(velnari_appstream_description metainfo out_var)
    file(READ ${metainfo} xml)
    string(REGEX MATCH "<description>(.*)</description>" _ "${xml}")
    string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${CMAKE_MATCH_1}")
    set(text "")
    foreach(p IN LISTS paragraphs)
        if(NOT text STREQUAL "")
            string(APPEND text "\n")
        endif()
        string(REGEX REPLACE "</?p>" "" p "${p}")
        string(REGEX REPLACE "[ \t\r\n]+" " " p "${p}")
        string(STRIP "${p}" p)
        string(REPLACE " " ";" words "${p}")
        set(line "")
        foreach(word IN LISTS words)
            string(LENGTH "${line} ${word}" len)
            if(line STREQUAL "")
                set(line "${word}")
            elseif(len GREATER 72)
                string(APPEND text "${line}\n")
                set(line "${word}")
            else()
                string(APPEND line " ${word}")
            endif()
        endforeach()
        string(APPEND text "${line}\n")
    endforeach()
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
velnari_appstream_description(${PROJECT_SOURCE_DIR}/dist/${VELNARI_APP_ID}.metainfo.xml
                              CPACK_PACKAGE_DESCRIPTION)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velnari)
set(CPACK_PACKAGE_VENDOR Dovrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Biorhythm test: charts and lists of intellectual, physical and emotional rhythms")
set(CPACK_PACKAGE_HOMEPAGE_URL https://velnari.example/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dovrel <feedback@velnari.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries come from dpkg-shlibdeps; these are what the program loads at run time
# without linking them: the platform plugins, the SVG icon plugin, the fonts its
# captions name and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-noto-cjk, fonts-arphic-ukai, fonts-arphic-uming, fonts-dejavu-core, qt6-translations-l10n")
# A native window under a Wayland session instead of XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
