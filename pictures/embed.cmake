# cmake -DOUT=<file.cpp> -DLIST=<list.cmake> -P embed.cmake
# LIST sets PICTURES to entries "NAME=path"; writes a C++ source with the bytes of each file.
include("${LIST}")
set(body "")
set(table "")
set(i 0)
foreach(entry IN LISTS PICTURES)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} name)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${entry}" ${start} -1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" len)
  math(EXPR size "${len} / 2")
  # Sixteen bytes a line keeps the generated file readable in a diff or a debugger.
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND body "static const unsigned char k${i}[] = {\n${hex}};\n")
  string(APPEND table "    {\"${name}\", k${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
  "// Generated from the picture files by embed.cmake; do not edit.\n"
  "#include \"pictures/embedded.h\"\n\n"
  "namespace tesvan::pictures_detail {\n\n"
  "${body}\n"
  "const EmbeddedPicture EmbeddedPictures[] = {\n${table}};\n"
  "const std::size_t EmbeddedPictureCount = ${i};\n\n"
  "}  // namespace tesvan::pictures_detail\n")
file(RENAME "${OUT}.tmp" "${OUT}")
