#pragma once
// Where one cached icon stands: never asked for (or its last download failed), being downloaded,
// or on disk and decoded.
namespace tt {

enum class IconState { NOT_START = 0, LOADING = 1, READY = 2 };

}  // namespace tt
