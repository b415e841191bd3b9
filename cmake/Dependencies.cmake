# Every third-party library comes from Debian packages (see scripts/packages.txt).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

add_library(toytower_deps INTERFACE)
target_link_libraries(toytower_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::FFMPEG glm::glm nlohmann_json::nlohmann_json
  SQLite::SQLite3 CURL::libcurl OpenSSL::Crypto Threads::Threads)
target_compile_definitions(toytower_deps INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY)
