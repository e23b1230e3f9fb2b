# The asset build runs every time: it knows by content what has changed, and returns at once when nothing has.
# Debian's own interpreter comes first, as that is the one that python3-pil installs for.
find_program(DUSK_PYTHON python3 HINTS /usr/bin REQUIRED)

# Which skills each kind of enemy can fire is the fight's own rule; the asset build checks the kinds' attacks by it.
add_executable(enemy-skills tools/data/enemy_skills.cpp)
target_include_directories(enemy-skills PRIVATE src)
# Built without sanitizers: the asset build runs it without the settings that their runtimes need here.
target_compile_options(enemy-skills PRIVATE -fno-sanitize=all)
target_link_options(enemy-skills PRIVATE -fno-sanitize=all)

add_custom_target(assets ALL
  COMMAND ${DUSK_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${PROJECT_BINARY_DIR}/assets
    --enemy-skills $<TARGET_FILE:enemy-skills>
  COMMENT "Building assets"
  VERBATIM)
add_dependencies(assets enemy-skills)
