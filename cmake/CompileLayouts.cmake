# Writes the source that holds one folder's layouts compiled by uic, with a table of
# them by resource path. Run in script mode:
#   cmake -DFOLDER=voxlern -DOUTPUT=... -DLAYOUTS="dialogs/X.ui=<header>,..." -P CompileLayouts.cmake
# uic's code for each layout goes into a namespace of its own, inside one that is local to
# the source, so two folders' layouts of the same name (and their Ui_ classes) never meet.
set(body "")
set(table "")
set(n 0)
string(REGEX REPLACE ",$" "" LAYOUTS "${LAYOUTS}")
string(REPLACE "," ";" LAYOUTS "${LAYOUTS}")

foreach(entry IN LISTS LAYOUTS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 header)
  file(STRINGS "${header}" classes REGEX "^class Ui_[A-Za-z0-9_]+")
  list(GET classes 0 class)
  string(REGEX REPLACE "^class (Ui_[A-Za-z0-9_]+).*" "\\1" class "${class}")
  # The code comes without its includes: the classes it names are declared above.
  file(READ "${header}" code)
  string(REGEX REPLACE "\n#include [^\n]*" "" code "${code}")
  string(APPEND body "namespace layout${n} {\n${code}\n} // namespace layout${n}\n\n")
  string(APPEND table "    {\"${FOLDER}/${path}\", &build<layout${n}::${class}>},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}" "// Generated from the layouts of \"${FOLDER}\"; do not edit.
#include \"platform/qt/compiled_layout.h\"

namespace vox::qt::compiled {
namespace {

${body}
} // namespace

extern const CompiledLayout ${FOLDER}Layouts[] = {
${table}    {{}, nullptr},
};

} // namespace vox::qt::compiled
")
