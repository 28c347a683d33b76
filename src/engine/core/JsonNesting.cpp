/*
 * Measures nesting by running the library's event parser over the input without building a value.
 * Both public functions go through the same check and differ only in the format; the handler
 * counts open objects and arrays together and ends the parse once the limit is passed.
 */
#include "engine/core/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

/// Stops reading at the first level too deep, so that even a reader that recurses goes no deeper.
class NestingCheck : public nlohmann::json_sax<Json> {
public:
    bool IsTooDeep() const { return _isTooDeep; }

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool key(string_t& /*name*/) override { return true; }
    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    bool Open() {
        // Returning false stops the parse. With a limit of 16, the sixteenth open level still
        // passes and the seventeenth sets the flag.
        _isTooDeep = ++_depth > kDeepestForeignJson;
        return !_isTooDeep;
    }

    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    bool _isTooDeep = false;
};

bool NestsTooDeep(std::string_view input, Json::input_format_t format) {
    NestingCheck check;
    // The result is ignored because it is false for malformed input as well; only the flag tells
    // that the depth was the reason.
    Json::sax_parse(input, &check, format);
    return check.IsTooDeep();
}

}  // namespace

bool NestsTooDeep(std::string_view text) {
    return NestsTooDeep(text, Json::input_format_t::json);
}

bool CborNestsTooDeep(std::string_view bytes) {
    return NestsTooDeep(bytes, Json::input_format_t::cbor);
}
