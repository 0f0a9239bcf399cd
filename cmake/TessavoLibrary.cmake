# The program's folders are libraries of their own, in layers: each library
# publishes only its own folder and links only the libraries of the folders
# it may use, so that an include of a folder above it does not compile.

# The Qt headers most of the GUI files include, compiled once per library.
set(TESSAVO_QT_PCH
  <QString> <QStringList> <QObject> <QPointer> <QApplication> <QWidget> <QDialog>
  <QLabel> <QLineEdit> <QPushButton> <QCheckBox> <QRadioButton> <QComboBox> <QGroupBox>
  <QGridLayout> <QHBoxLayout> <QVBoxLayout> <QPainter> <QFontMetrics>)
# GoogleTest's headers, which every test file includes.
set(TESSAVO_GTEST_PCH <gtest/gtest.h> <gmock/gmock.h>)

# tessavo_library(<name> [QT] [EXCLUDE <regex>] LINKS <libraries>...
#                  [ALONE <files>...])
# A static library of the .cpp and .h files of the current folder. QT gives it
# the Qt headers precompiled. Its files compile as one unit per batch (a
# unity build), but for those named ALONE: they keep constants or helpers of
# the same names as other files of the folder.
function(tessavo_library name)
  cmake_parse_arguments(L "QT" "EXCLUDE" "LINKS;ALONE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  if(L_QT)
    target_precompile_headers(${name} PRIVATE ${TESSAVO_QT_PCH})
  endif()
  # In a batch the compiler takes each file for a header, and would warn of
  # a class that holds a type of the file's anonymous namespace.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  if(L_ALONE)
    set_source_files_properties(${L_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
