// The headers nearly every file of the engine and the app reads: most of each file's compile is
// parsing these, so each library parses them once into a precompiled header (see BuildSpeed.cmake).
// Only third-party and standard headers belong here: a project header would rebuild everything
// whenever it changed.
#pragma once
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
