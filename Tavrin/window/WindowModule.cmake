# The main window's QML module (URI Tavrin.Window) over the tavrin_window library.
file(GLOB TAVRIN_WINDOW_QML RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS window/qml/*.qml)
foreach(qml ${TAVRIN_WINDOW_QML})
  get_filename_component(alias ${qml} NAME)
  set_source_files_properties(${qml} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_qml_module(tavrin_window
  URI Tavrin.Window
  VERSION 1.0
  QML_FILES ${TAVRIN_WINDOW_QML}
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Tavrin/Window
)
target_link_libraries(tavrin_window PUBLIC Qt6::QuickControls2)
# The generated type registration includes the headers by file name.
target_include_directories(tavrin_window PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window)
