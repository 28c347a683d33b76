/*
 * Turns text into printable encrypted text and back. Encode compresses, fills up to whole cipher
 * blocks, encrypts and writes Base64, and Decode undoes those steps in reverse order. Both
 * directions share Cipher for the blocks and Pump for the zlib loop. The key and vector are copied
 * at construction and only read afterwards, while each call makes its own cipher context and zlib
 * stream.
 */
#include "framework/file/ZellEncryptCenter.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/Application.h"
#include "framework/file/Base64.h"

namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kChunkSize = 1024;
/// Adding 16 asks zlib for the GZip header and checksum.
constexpr int kGZipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Runs `step` until the stream ends, and leaves the input beyond that end in the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
    // The stream borrows the input and still points into it afterwards, so the input must outlive
    // the caller's look at what is left.
    stream.next_in = AsBytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<unsigned char, kChunkSize> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = kChunkSize;
        status = step(&stream, flush);
        // This also catches Z_BUF_ERROR, which inflate returns when the input runs out before the
        // stream ends, so cut-off data cannot loop for ever.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the data is not a whole GZip stream");
        // avail_out is the unused tail of the chunk: 1000 left of 1024 means 24 new bytes.
        output.append(chunk.begin(), chunk.end() - stream.avail_out);
    }
    return output;
}

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamEnd end(&stream, &deflateEnd);
    return Pump(stream, bytes, &deflate, Z_FINISH);
}

std::string Decompress(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGZipWindow);
    const StreamEnd end(&stream, &inflateEnd);
    // With Z_FINISH, inflate would report Z_BUF_ERROR for text that does not fit in one chunk.
    std::string text = Pump(stream, bytes, &inflate, Z_NO_FLUSH);
    // Only the cipher's padding may follow. Anything else, a second GZip member say, was not written with the text.
    const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
    if (rest.find_first_not_of('\0') != rest.npos) throw std::runtime_error("something follows the GZip stream");
    return text;
}

}  // namespace

ZellEncryptCenter::ZellEncryptCenter()
    : _key(Application::Current().GetOptions().build.saveKey), _iv(Application::Current().GetOptions().build.saveIv) {
    // OpenSSL reads 16 bytes through each bare pointer without knowing the string's length, so a
    // shorter one would be read past its end.
    if (_key.size() != kBlockSize || _iv.size() != kBlockSize) {
        throw std::invalid_argument("the cipher's key and initialisation vector need 16 characters each");
    }
}

std::string ZellEncryptCenter::Encode(std::string_view text) const {
    std::string blocks = Compress(text);
    // Rounds up to whole blocks: 35 bytes become 48, and 32 stay 32. The zeros need no recorded
    // length, because the GZip stream marks its own end.
    blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    return ToBase64(Cipher(std::move(blocks), Direction::Encrypt));
}

std::string ZellEncryptCenter::Decode(std::string_view text) const {
    std::string blocks = FromBase64(text);
    if (blocks.size() % kBlockSize != 0) throw std::runtime_error("the data is not a whole number of cipher blocks");
    return Decompress(Cipher(std::move(blocks), Direction::Decrypt));
}

std::string ZellEncryptCenter::Cipher(std::string blocks, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    // CBC output is as long as its input, so one buffer serves for both. With the library's
    // padding off and only whole blocks given, the update writes everything and no final call is
    // needed.
    auto* inPlace = reinterpret_cast<unsigned char*>(blocks.data());
    int written = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(_key), AsBytes(_iv),
                                        direction == Direction::Encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), inPlace, &written, inPlace, static_cast<int>(blocks.size()));
    if (!done) throw std::runtime_error("the cipher failed");
    return blocks;
}
