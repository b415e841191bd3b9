/*
 * Feeds all the bytes to OpenSSL's EVP digest in one pass and writes each digest byte as two hex
 * digits. A failed step is logged and gives an empty string, so callers must check for that before
 * using the text as a name.
 */
#include "engine/services/Sha1.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"

namespace eng {

std::string Sha1::hex(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        Log::error("SHA-1 digest failed");
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xa9 becomes "a9", byte 0x05 becomes "05".
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0f]);
    }
    return out;
}

}  // namespace eng
