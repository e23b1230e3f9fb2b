# The asset build runs every time: it knows by content what has changed, and returns at once when nothing has.
# Debian's own interpreter comes first, as that is the one that python3-pil installs for.
find_program(DUSK_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(assets ALL
  COMMAND ${DUSK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${PROJECT_BINARY_DIR}/assets
  COMMENT "Building assets"
  VERBATIM)
