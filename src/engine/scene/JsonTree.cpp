/*
 * Turns JSON text into the linked nodes of a JsonTree in one pass, without nlohmann's own value
 * tree in between. The constructor runs the SAX parser over the text; each value event makes
 * JsonTreeBuilder place a node in the arena and link it as the last child of the innermost open
 * container. A stack of open containers tracks the nesting, pushed on start events and popped on
 * end events. On failure the builder keeps the parser's position and reason, which become a
 * SceneFileError with line and column.
 */
#include "JsonTree.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"

namespace engine {

using nlohmann::json;

// Receives nlohmann's SAX events and links nodes into the tree as they come.
struct JsonTreeBuilder {
    struct Open {
        JsonNode* node;
        JsonNode* last;  // its last child so far
    };

    JsonTree& tree;
    std::vector<Open> open;
    std::string_view nextKey;  // the key of the member that comes next
    std::size_t errorByte = 0;
    std::string error;

    // The parser reuses its string buffer between tokens, so a node's view needs its own copy,
    // which lives as long as the arena. No terminating zero is added.
    std::string_view Keep(const std::string& s) {
        if (s.empty()) return {};
        char* at = static_cast<char*>(tree.arena_.allocate(s.size(), 1));
        std::memcpy(at, s.data(), s.size());
        return {at, s.size()};
    }

    JsonNode& Add(JsonType type) {
        auto* node = new (tree.arena_.allocate(sizeof(JsonNode), alignof(JsonNode))) JsonNode;
        node->type = type;
        if (open.empty()) {
            tree.root_ = node;
        } else {
            Open& parent = open.back();
            if (parent.node->type == JsonType::Object) node->key = nextKey;
            (parent.last ? parent.last->next : parent.node->first) = node;
            parent.last = node;
            ++parent.node->size;
        }
        return *node;
    }

    bool null() {
        Add(JsonType::Null);
        return true;
    }
    bool boolean(bool v) {
        Add(JsonType::Bool).boolean = v;
        return true;
    }
    bool number_integer(json::number_integer_t v) {
        Add(JsonType::Integer).integer = v;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t v) {
        Add(JsonType::Unsigned).unsignedInteger = v;
        return true;
    }
    bool number_float(json::number_float_t v, const json::string_t&) {
        Add(JsonType::Float).number = v;
        return true;
    }
    bool string(json::string_t& v) {
        Add(JsonType::String).text = Keep(v);
        return true;
    }
    bool binary(json::binary_t&) { return false; }  // not produced by the text parser
    bool start_object(std::size_t) {
        // Add runs before push_back, so the new object is linked into the container around it and
        // not into itself.
        open.push_back({&Add(JsonType::Object), nullptr});
        return true;
    }
    bool key(json::string_t& k) {
        nextKey = Keep(k);
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open.push_back({&Add(JsonType::Array), nullptr});
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        errorByte = byte;
        error = e.what();
        return false;
    }
};

namespace {

// "file:line:column: malformed JSON: <parser's reason>".
[[noreturn]] void ThrowParseError(std::size_t errorByte, std::string reason, std::string_view text, const std::string& file) {
    std::size_t byte = std::min<std::size_t>(errorByte > 0 ? errorByte - 1 : 0, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    if (auto at = reason.find(": ", reason.find("column")); at != std::string::npos) reason = reason.substr(at + 2);
    throw SceneFileError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": malformed JSON: " + reason);
}

}  // namespace

JsonTree::JsonTree(std::string_view text, const std::string& file) : arena_(text.size() * 4 + 1024) {
    JsonTreeBuilder builder{*this, {}, {}, 0, {}};
    builder.open.reserve(64);
    if (!json::sax_parse(text.begin(), text.end(), &builder)) ThrowParseError(builder.errorByte, builder.error, text, file);
}

}  // namespace engine
