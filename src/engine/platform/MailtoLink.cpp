/*
 * Builds mailto links whose recipient, subject and body are percent-encoded byte by byte, after
 * the body's line breaks are made CR LF.
 */
#include "engine/platform/MailtoLink.h"

namespace engine {

std::string MailtoLink::PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, because a negative char would break the shift and the table index below; the
        // UTF-8 bytes C3 A9 come out as %C3%A9.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || (c != 0 && keep.find(ch) != std::string_view::npos)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string MailtoLink::Build(std::string_view to, std::string_view subject, std::string_view body) {
    // Mail bodies break lines with CR LF; a lone LF from the caller becomes one.
    std::string crlf;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A line feed that already follows a CR is left alone, so "a\nb" and "a\r\nb" both end up
        // as a%0D%0Ab.
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) crlf += '\r';
        crlf += body[i];
    }
    return "mailto:" + PercentEncode(to, "@") + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(crlf);
}

}  // namespace engine
