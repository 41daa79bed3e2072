#pragma once
// A compact, read-only JSON tree for the scene loader. nlohmann-json's SAX parser fills it inside
// one arena, so a large scene file costs a few big allocations instead of one per value, and the
// whole tree is freed at once. Members keep the file's order.
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

namespace engine {

enum class JsonType : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

struct JsonNode {
    JsonType type = JsonType::Null;
    bool boolean = false;
    std::uint32_t size = 0;  // elements or members
    union {
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger;
        double number;
    };
    std::string_view text;            // a string's value
    std::string_view key;             // the member's key, inside an object
    const JsonNode* first = nullptr;  // first element or member
    const JsonNode* next = nullptr;   // next element or member of the parent

    bool IsNull() const { return type == JsonType::Null; }
    bool IsBool() const { return type == JsonType::Bool; }
    bool IsString() const { return type == JsonType::String; }
    bool IsArray() const { return type == JsonType::Array; }
    bool IsObject() const { return type == JsonType::Object; }
    bool IsNumber() const { return type == JsonType::Integer || type == JsonType::Unsigned || type == JsonType::Float; }
    double AsDouble() const {
        return type == JsonType::Float ? number : type == JsonType::Integer ? double(integer) : double(unsignedInteger);
    }

    // The member with that key (the last one when the file repeats a key), or nullptr.
    const JsonNode* Find(std::string_view k) const {
        const JsonNode* found = nullptr;
        for (const JsonNode* m = first; m; m = m->next)
            if (m->key == k) found = m;
        return found;
    }
    struct Iterator {
        const JsonNode* at;
        const JsonNode& operator*() const { return *at; }
        Iterator& operator++() {
            at = at->next;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return at != o.at; }
    };
    Iterator begin() const { return {first}; }
    Iterator end() const { return {nullptr}; }
};

class JsonTree {
public:
    // Parses a whole text; malformed JSON throws SceneFileError "file:line:column: malformed JSON: ...".
    JsonTree(std::string_view text, const std::string& file);
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    const JsonNode& root() const { return *root_; }

private:
    friend struct JsonTreeBuilder;
    std::pmr::monotonic_buffer_resource arena_;
    const JsonNode* root_ = nullptr;
};

}  // namespace engine
