#pragma once
// SHA-1 digests through OpenSSL, as 40 lower-case hexadecimal digits (cache file names).
#include <string>
#include <string_view>

namespace eng {

class Sha1 {
public:
    static std::string hex(std::string_view bytes);
};

}  // namespace eng
