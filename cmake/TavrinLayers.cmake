# The layers of Tavrin and what links them, shared by the sources, tests, benchmarks, tools and
# the translation catalog.

# Every Qt layer, bottom to top, as tavrin_qt_layer() added them.
set_property(GLOBAL PROPERTY TAVRIN_QT_LAYERS "")
# The layers that are QML modules, bottom to top.
set_property(GLOBAL PROPERTY TAVRIN_QML_LAYERS "")

# tavrin_qt_layer(<name> <uri or ""> <libraries it links>...)
# Makes the static library tavrin_<name> from Tavrin/<name>/*.cpp|h. With a URI it is also a QML
# module whose views are Tavrin/<name>/qml/*.qml, with the static plugin tavrin_<name>plugin. Its
# files go under the resource folder that Qt 6.4 searches for modules by default, so an engine finds
# every module without extra import paths: qrc:/qt-project.org/imports/<URI as a path>/<file>.qml
# (platform/QmlViews.h gives these addresses).
function(tavrin_qt_layer name uri)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  add_library(tavrin_${name} STATIC ${sources})
  target_include_directories(tavrin_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(tavrin_${name} PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TAVRIN_QT_LAYERS ${name})
  if(uri)
    file(GLOB qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/qml/*.qml)
    foreach(file ${qml})
      get_filename_component(alias ${file} NAME)
      set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    string(REPLACE "." "/" uri_path ${uri})
    # The QML modules among the linked layers, so that types of theirs that this module's C++
    # types hand out (a controller property) are known to the tools.
    set(dependencies)
    foreach(lib ${ARGN})
      get_property(dependency GLOBAL PROPERTY TAVRIN_QML_URI_${lib})
      if(dependency)
        list(APPEND dependencies ${dependency})
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY TAVRIN_QML_URI_tavrin_${name} ${uri})
    qt_add_qml_module(tavrin_${name}
      URI ${uri}
      VERSION 1.0
      DEPENDENCIES ${dependencies}
      QML_FILES ${qml}
      RESOURCE_PREFIX /qt-project.org/imports
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path})
    target_link_libraries(tavrin_${name} PUBLIC Qt6::Qml Qt6::Quick Qt6::QuickControls2)
    # The generated type registration includes the headers by file name.
    target_include_directories(tavrin_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set_property(GLOBAL APPEND PROPERTY TAVRIN_QML_LAYERS ${name})
  endif()
endfunction()

# tavrin_link_qml_layers(<target> <top layer>)
# Links <target> to every QML module from the bottom up to <top layer> with their static plugins,
# and defines TAVRIN_QML_<LAYER> for each, which Tavrin/app/StaticQmlPlugins.h turns into the
# plugin imports.
function(tavrin_link_qml_layers target top)
  get_property(layers GLOBAL PROPERTY TAVRIN_QT_LAYERS)
  get_property(qml_layers GLOBAL PROPERTY TAVRIN_QML_LAYERS)
  if(NOT top IN_LIST layers)
    return()
  endif()
  foreach(layer ${layers})
    if(layer IN_LIST qml_layers)
      string(TOUPPER ${layer} upper)
      target_link_libraries(${target} PRIVATE tavrin_${layer} tavrin_${layer}plugin)
      target_compile_definitions(${target} PRIVATE TAVRIN_QML_${upper})
    endif()
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()
