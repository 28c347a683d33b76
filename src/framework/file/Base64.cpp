/*
 * Converts between bytes and Base64 through OpenSSL's block functions, adding stricter checks when
 * decoding.
 */
#include "framework/file/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

std::string Utils::ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun: 4 bytes give 8. The library's closing zero lands
    // on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string Utils::FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts everything from the first "=" on, so the check below can require that nothing else
    // follows it.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    std::string bytes(digits.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // The library takes "=" for a zero digit wherever it stands.
    if (size < 0 || digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) {
        throw std::runtime_error("the text is not Base64");
    }
    // The library counts padding as data: "TQ==" decodes to 3 bytes, of which 1 is kept.
    bytes.resize(static_cast<size_t>(size) - padding);
    return bytes;
}
