# Writes OUT, a C++ source holding the text of each SVG file of ART_DIR
# under its name without ".svg", for the program's drawn pictures.
file(GLOB ART ${ART_DIR}/*.svg)
list(SORT ART)
set(body "")
foreach(file ${ART})
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} text)
  string(APPEND body "    {\"${name}\", R\"svg(${text})svg\"},\n")
endforeach()
file(WRITE ${OUT}.new
  "// Generated from the SVG files of src/shell/ui/art by cmake/EmbedArt.cmake.\n"
  "#include \"shell/ui/product_art_data.h\"\n\n"
  "namespace corvane {\n\n"
  "const std::vector<ArtFile>& ArtFiles() {\n"
  "    static const std::vector<ArtFile> files = {\n${body}    };\n"
  "    return files;\n}\n\n"
  "}  // namespace corvane\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
