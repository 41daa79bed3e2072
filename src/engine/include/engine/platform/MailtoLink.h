#pragma once
// Builds mailto: links. Every outside string is percent-encoded, so the link carries the text as
// data and nothing in it can add headers, recipients or anything a handler would act on.
#include <string>
#include <string_view>

namespace engine {

class MailtoLink {
public:
    // "mailto:<to>?subject=<subject>&body=<body>"; line breaks in the body become CR LF.
    static std::string Build(std::string_view to, std::string_view subject, std::string_view body);
    // Every byte other than the unreserved ones (letters, digits, "-._~") and those in `keep`
    // becomes %XX (upper-case hex).
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});
};

}  // namespace engine
