#pragma once
// The folder of the app's own files (floor pictures, authoring files): the persistent data folder
// followed by "/".
#include <string>

namespace tt {

class MyPath {
public:
    static std::string _MyPath();
};

}  // namespace tt
