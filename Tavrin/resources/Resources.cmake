# Bundled icons (a subset of the Breeze icon theme, see icons/LICENSE.txt) and the compiled
# translation catalogs, both linked into the platform layer.
file(GLOB TAVRIN_ICONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/*.svg)
qt_add_resources(tavrin_platform tavrin_icons
  PREFIX /
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/resources
  FILES ${TAVRIN_ICONS})

# Id-based catalogs: tavrin_base carries every default text (from the //% comments). After
# changing texts, `cmake --build build --target update_translations` refreshes the .ts files.
file(GLOB TAVRIN_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*.ts)
# Every layer that looks texts up is read: the Qt-free ones mark their keys with TAVRIN_TEXT_ID.
get_property(tr_layers GLOBAL PROPERTY TAVRIN_QT_LAYERS)
set(TAVRIN_TR_SOURCES)
foreach(layer foundation core ${tr_layers} app)
  file(GLOB layer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/qml/*.qml)
  list(APPEND TAVRIN_TR_SOURCES ${layer_sources})
endforeach()
qt_add_lupdate(tavrin_platform TS_FILES ${TAVRIN_TS_FILES} SOURCES ${TAVRIN_TR_SOURCES}
  OPTIONS -locations none -tr-function-alias QT_TRID_NOOP+=TAVRIN_TEXT_ID)
qt_add_lrelease(tavrin_platform
  TS_FILES ${TAVRIN_TS_FILES}
  OPTIONS -idbased
  QM_FILES_OUTPUT_VARIABLE TAVRIN_QM_FILES)
qt_add_resources(tavrin_platform tavrin_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${TAVRIN_QM_FILES})

# Qt's own texts (the file dialogs, standard buttons) for languages Qt ships no catalog of: kept in
# Qt's contexts and compiled without ids, loaded beside Qt's catalogs (as qtbase_<language>).
file(GLOB TAVRIN_QT_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/qt/*.ts)
set(TAVRIN_QT_QM_FILES)
foreach(ts ${TAVRIN_QT_TS_FILES})
  get_filename_component(qm_name ${ts} NAME_WLE)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/${qm_name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${QT_CMAKE_EXPORT_NAMESPACE}::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} ${QT_CMAKE_EXPORT_NAMESPACE}::lrelease
    VERBATIM)
  list(APPEND TAVRIN_QT_QM_FILES ${qm})
endforeach()
qt_add_resources(tavrin_platform tavrin_qt_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${TAVRIN_QT_QM_FILES})
