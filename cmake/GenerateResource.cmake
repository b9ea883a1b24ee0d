# Script mode: writes OUTPUT, a C++ source that registers INPUT's bytes as
# the resource NAME. Bytes are written as numbers so any content is safe.

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include \"platform/core/Resources.h\"

namespace {
const unsigned char kBytes[] = {
    ${bytes}0x00};
const TResourceRegistration kRegistration{\"${NAME}\",
    std::string_view(reinterpret_cast<const char*>(kBytes), ${size})};
}  // namespace
")
