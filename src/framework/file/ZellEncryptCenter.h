#pragma once

#include <string>
#include <string_view>

inline namespace ZellLib {
inline namespace Utils {

/// The cipher of the save file and of web requests: GZip, then AES-128-CBC padded with zeros, then Base64.
/// Make it on the main thread; any thread may then use it.
class ZellEncryptCenter {
public:
    /// With the key and initialisation vector of the build settings. Throws unless both have 16 characters.
    ZellEncryptCenter();

    std::string Encode(std::string_view text) const;
    /// Throws `std::runtime_error` when the text is damaged, or was made with another key.
    std::string Decode(std::string_view text) const;

private:
    enum class Direction { Decrypt, Encrypt };

    std::string Cipher(std::string blocks, Direction direction) const;

    std::string _key;
    std::string _iv;
};

}  // namespace Utils
}  // namespace ZellLib
