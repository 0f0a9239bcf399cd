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

# tessavo_library(<name> [QT] [NO_UNITY] [EXCLUDE <regex>] LINKS <libraries>...)
# A static library of the .cpp and .h files of the current folder. QT gives it
# the Qt headers precompiled. Its files compile as one unit per batch (a
# unity build) unless NO_UNITY says that they cannot.
function(tessavo_library name)
  cmake_parse_arguments(L "QT;NO_UNITY" "EXCLUDE" "LINKS" ${ARGN})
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
  if(NOT L_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()
