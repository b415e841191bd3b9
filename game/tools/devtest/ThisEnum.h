#pragma once
// An empty class kept for scene data that names it; it has no members and nothing uses it.
namespace tt {

class ThisEnum {};

}  // namespace tt
