# What `cmake --install` puts under the prefix: the program in bin/, the content in
# share/toytower/, the desktop entry, the icons in the theme's usual sizes and the AppStream
# metainfo. The program finds its content beside itself, in the installed tree as in the build
# tree, where a link named "content" next to it leads to the source tree's content.
include(GNUInstallDirs)

set(TOYTOWER_APP_ID com.toytower.app)
set(TOYTOWER_ICON_SIZES 16 24 32 48 64 128 256)

# The installed program looks for its data relative to its own folder.
file(RELATIVE_PATH TOYTOWER_DATA_FROM_BIN "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}")
target_compile_definitions(toytower_app PRIVATE TOYTOWER_VERSION="${PROJECT_VERSION}"
                                                TOYTOWER_DATA_FROM_BIN="${TOYTOWER_DATA_FROM_BIN}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/content" "${CMAKE_BINARY_DIR}/content" SYMBOLIC)

# Icons: the program draws its own still scene of the tower at each size.
file(GLOB icon_art CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/Resources/Sprites/frame/*.json")
set(icon_outputs)
foreach(size ${TOYTOWER_ICON_SIZES})
  set(dir "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
  set(png "${dir}/${TOYTOWER_APP_ID}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND $<TARGET_FILE:toytower> --headless --scene Frame --window ${size}x${size} --seed 1
            --content-dir "${CMAKE_SOURCE_DIR}/content" --data-dir "${CMAKE_BINARY_DIR}/icon-data"
            --script "${CMAKE_SOURCE_DIR}/packaging/icon-script.json" --screenshots "${dir}"
    DEPENDS toytower "${CMAKE_SOURCE_DIR}/packaging/icon-script.json"
            "${CMAKE_SOURCE_DIR}/content/scenes/Frame.scene.json" ${icon_art}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_outputs "${png}")
endforeach()
add_custom_target(toytower_icons ALL DEPENDS ${icon_outputs})

set(TOYTOWER_RELEASE_DATE 2026-12-27)
configure_file(packaging/${TOYTOWER_APP_ID}.metainfo.xml "${CMAKE_BINARY_DIR}/${TOYTOWER_APP_ID}.metainfo.xml"
               @ONLY)

install(TARGETS toytower RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TOYTOWER_SHARED_LIBS)
  # A test build's program finds its own engine and app libraries beside it, under the prefix.
  install(TARGETS engine game LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  file(RELATIVE_PATH TOYTOWER_LIB_FROM_BIN "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
       "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
  set_target_properties(toytower PROPERTIES INSTALL_RPATH "$ORIGIN/${TOYTOWER_LIB_FROM_BIN}")
endif()
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/toytower)
install(FILES packaging/${TOYTOWER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_BINARY_DIR}/${TOYTOWER_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The drawing run also leaves the objects list of its picture beside it; only the pictures go.
install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons FILES_MATCHING PATTERN "*.png")
