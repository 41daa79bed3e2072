/*
 * Parses TOML in two passes: a rewriter first turns the text into pure ASCII, then the TOML
 * library parses the result. The rewriter walks the text once, and its context (plain, comment or
 * one of four string kinds) decides how each character is copied, escaped or refused. It counts
 * source lines and columns as it goes, so its own errors point into the text as written. Failures
 * of either pass come back as a located message beside an empty table, and a rewriting error keeps
 * the parser from running.
 */
#include "core/TomlText.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace game {

namespace {

struct Position {
    int line = 1;
    int column = 1;
};

struct AsciiError {
    Position at;
    std::string message;
};

// One UTF-8 sequence at text[i]: the code point and its length, or nothing for bytes that are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // The lead byte fixes the length and the smallest code point that length may carry.
    // Continuation bytes, and 0xC0 and 0xC1, which could only start overlong forms, fall through
    // to the refusal.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07, smallest = 0x10000;
    else return std::nullopt;
    // This must come before the loop, which would otherwise read past the end of a sequence cut
    // short.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(k) & 0x3F);
    }
    // The bytes E0 80 80 decode to 0, below 0x800, and are refused as overlong; ED A0 80 gives
    // 0xD800, a surrogate.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, length};
}

// The eight-digit form covers every code point: é, stored as C3 A9, decodes to 0xE9 and becomes
// \U000000E9. That is ten characters and the terminator, within the buffer.
std::string UnicodeEscape(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
    return buffer;
}

// Rewrites TOML text into ASCII with the same meaning. Literal strings become basic strings (their
// backslashes and quotes escaped) so that they can carry escapes too. Lines stay where they were;
// columns after a rewritten character on the same line shift.
class AsciiRewriter {
public:
    explicit AsciiRewriter(std::string_view text) : text_(text) {}

    std::optional<AsciiError> Run() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;  // a byte-order mark
        while (i_ < text_.size()) {
            // Each step without an error consumes at least one byte, which is what ends this loop.
            if (auto error = Step()) return error;
        }
        return std::nullopt;
    }
    std::string& Output() { return out_; }

private:
    enum class Context { Plain, Comment, Basic, MultiBasic, Literal, MultiLiteral };

    std::optional<AsciiError> Step() {
        const char ch = text_[i_];
        if (static_cast<unsigned char>(ch) >= 0x80) return NonAscii();
        switch (context_) {
            case Context::Plain: Plain(ch); break;
            case Context::Comment:
                if (ch == '\n') context_ = Context::Plain;
                Copy(1);
                break;
            case Context::Basic:
            case Context::MultiBasic: return Basic(ch);
            case Context::Literal:
            case Context::MultiLiteral: Literal(ch); break;
        }
        return std::nullopt;
    }

    void Plain(char ch) {
        if (ch == '#') {
            context_ = Context::Comment;
            Copy(1);
        } else if (ch == '"') {
            // Two quotes are an empty single-line string: the first opens it here and the second
            // closes it on the next step.
            const bool multi = Quotes('"') >= 3;
            context_ = multi ? Context::MultiBasic : Context::Basic;
            Copy(multi ? 3 : 1);
        } else if (ch == '\'') {
            const bool multi = Quotes('\'') >= 3;
            context_ = multi ? Context::MultiLiteral : Context::Literal;
            // The opening quotes change kind, so the closing ones and the text between must be
            // written for a basic string too. A literal 'a\b' comes out as "a\\b".
            out_ += multi ? "\"\"\"" : "\"";
            Skip(multi ? 3 : 1);
        } else {
            Copy(1);
        }
    }

    std::optional<AsciiError> Basic(char ch) {
        if (ch == '\\') {
            // An escape is copied whole; only its first character matters for finding the string's end.
            if (i_ + 1 < text_.size() && static_cast<unsigned char>(text_[i_ + 1]) >= 0x80) {
                // Copying the backslash first moves the position on, so the error points at the
                // character after it.
                Copy(1);
                return Error("unknown escape sequence");
            }
            Copy(i_ + 1 < text_.size() ? 2 : 1);
        } else if (ch == '"') {
            Close('"', context_ == Context::MultiBasic, "\"");
        } else {
            if (ch == '\n' && context_ == Context::Basic) context_ = Context::Plain;  // the parser reports it
            Copy(1);
        }
        return std::nullopt;
    }

    void Literal(char ch) {
        if (ch == '\'') {
            Close('\'', context_ == Context::MultiLiteral, "'");
        } else if (ch == '\\' || ch == '"') {
            out_ += '\\';
            Copy(1);
        } else {
            // An unclosed string ends with its line, so that the next line is read as plain text
            // again.
            if (ch == '\n' && context_ == Context::Literal) context_ = Context::Plain;
            Copy(1);
        }
    }

    // At a quote inside a string: a single-line string ends here; a multi-line one ends at three
    // quotes, of which up to two more before them still belong to the text.
    void Close(char quote, bool multi, const char* asText) {
        if (!multi) {
            out_ += '"';
            Skip(1);
            context_ = Context::Plain;
            return;
        }
        const std::size_t run = Quotes(quote);
        if (run < 3) {
            for (std::size_t k = 0; k < run; ++k) out_ += asText;
            Skip(run);
            return;
        }
        // A run of four quotes is one of text and three that close, five is two and three. From a
        // longer run five are taken, and the rest is read as plain text.
        const std::size_t inText = run > 5 ? 2 : run - 3;
        // Double quotes are escaped here so that they cannot merge with the closing three; single
        // quotes mean nothing in a basic string and go in bare.
        for (std::size_t k = 0; k < inText; ++k) out_ += quote == '"' ? "\\\"" : asText;
        out_ += "\"\"\"";
        Skip(inText + 3);
        context_ = Context::Plain;
    }

    std::optional<AsciiError> NonAscii() {
        const auto decoded = DecodeUtf8(text_, i_);
        if (!decoded) return Error("the text is not valid UTF-8");
        const auto [c, length] = *decoded;
        switch (context_) {
            case Context::Plain:
                return Error("characters beyond ASCII belong only in strings and comments");
            // A comment's text does not affect the parsed result, so a placeholder is enough.
            case Context::Comment: out_ += '?'; break;
            default: out_ += UnicodeEscape(c); break;
        }
        i_ += length;
        // A multi-byte character counts as one column, though it takes two to four bytes.
        ++column_;
        return std::nullopt;
    }

    std::size_t Quotes(char quote) const {
        std::size_t n = 0;
        while (i_ + n < text_.size() && text_[i_ + n] == quote) ++n;
        return n;
    }
    void Copy(std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            const char ch = text_[i_ + k];
            out_ += ch;
            Advance(ch);
        }
        i_ += n;
    }
    void Skip(std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) Advance(text_[i_ + k]);
        i_ += n;
    }
    void Advance(char ch) {
        if (ch == '\n') ++line_, column_ = 1;
        else ++column_;
    }
    AsciiError Error(std::string message) const { return {{line_, column_}, std::move(message)}; }

    std::string_view text_;
    std::string out_;
    std::size_t i_ = 0;
    int line_ = 1;
    int column_ = 1;
    Context context_ = Context::Plain;
};

std::string Located(const std::string& source, int line, int column, std::string_view message) {
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + std::string(message);
}

}  // namespace

TomlText ParseTomlText(std::string_view text, const std::string& source) {
    AsciiRewriter rewriter(text);
    if (auto error = rewriter.Run())
        return {{}, Located(source, error->at.line, error->at.column, error->message)};
    try {
        return {toml::parse(rewriter.Output(), source), {}};
    } catch (const toml::parse_error& e) {
        // The library saw the rewritten text, so its line is right for the source, but its column
        // can lie further right when an earlier character on that line was escaped.
        return {{}, Located(source, static_cast<int>(e.source().begin.line), static_cast<int>(e.source().begin.column),
                            e.description())};
    }
}

}  // namespace game
