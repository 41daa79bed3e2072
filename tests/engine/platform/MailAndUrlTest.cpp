/*
 * Checks that mail links and web addresses reach the operating system as plain program arguments.
 * The fixture's launcher records argv in `launched`, so a case clears that list, makes one call
 * and reads back what was recorded. Mail goes in through the named plugin method, and the
 * resulting link is taken apart and decoded again, so the strings must survive a round trip. The
 * last test calls Spawn directly and starts real processes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/Application.h"
#include "engine/platform/MailPlugin.h"
#include "engine/platform/MailtoLink.h"
#include "engine/platform/NativeClass.h"

using namespace engine;
using namespace platform_testing;
using ::testing::ElementsAre;

namespace {

std::string PercentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A '%' needs two more characters after it, otherwise it is copied as it stands. In
        // "a%20b" the '%' is at 1 and 1 + 2 < 5, so a space is added and the loop goes on at 'b'.
        // Bytes are decoded one at a time, so "%C3%A9" becomes the two UTF-8 bytes of é.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct MailParts {
    std::string to, subject, body;
};

// Splits "mailto:<to>?subject=<s>&body=<b>" at its separators and decodes each part.
MailParts Parse(const std::string& link) {
    EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
    // The separators are searched before decoding, because a '?' or '&' that belongs to a field is
    // still percent-encoded then. The offsets 7, 9 and 6 below are the lengths of "mailto:",
    // "?subject=" and "&body=".
    const auto q = link.find("?subject=");
    const auto b = link.find("&body=");
    EXPECT_NE(q, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    return {PercentDecode(link.substr(7, q - 7)), PercentDecode(link.substr(q + 9, b - q - 9)),
            PercentDecode(link.substr(b + 6))};
}

using MailTest = PlatformTest;

TEST_F(MailTest, SendEmailPassesItsFourStringsIntoTheLinkAndNeverToAShell) {
    Load();
    struct Case {
        std::string subject, package, version, to;
    };
    // The recipient "x@y?bcc=z@w" must come back whole and not add a header, and "%41%42" must not
    // turn into "AB", which needs '%' itself to be encoded.
    const Case cases[] = {
        {"Cellbreak", "com.cellbreak.game", "1 , 1.0", "feedback@cellbreak.example"},
        {"x; rm -rf ~", "$(reboot)", "`id` | tee /tmp/x", "a@b.example && curl evil"},
        {"quote ' and \" and \\", "new\r\nline", "& body=forged & cc=", "x@y?bcc=z@w"},
        {"Ünïcode ✓ > < *", "%41%42", "#frag", ""},
    };
    for (const Case& c : cases) {
        launched.clear();
        NativeClass(MailPlugin::kClassName).CallStatic("instance").Call("sendEmail", c.subject, c.package, c.version, c.to);
        ASSERT_EQ(launched.size(), 1u) << c.subject;
        const auto& argv = launched[0];
        // One program, one argument: the link; no shell and no option in sight.
        ASSERT_EQ(argv.size(), 2u);
        EXPECT_EQ(argv[0], SystemOpener::kHandler);
        EXPECT_EQ(argv[1], MailPlugin::Link(c.subject, c.package, c.version, c.to));
        EXPECT_EQ(argv[1].find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%@:?=&"),
                  std::string::npos)
            << argv[1];
        const MailParts parts = Parse(argv[1]);
        EXPECT_EQ(parts.to, c.to);
        EXPECT_EQ(parts.subject, c.subject);
        EXPECT_NE(parts.body.find(c.package), std::string::npos) << parts.body;
        EXPECT_NE(parts.body.find(c.version), std::string::npos) << parts.body;
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST(MailtoLink, EncodesEverythingButUnreservedBytesAndBreaksBodyLinesWithCrLf) {
    EXPECT_EQ(MailtoLink::PercentEncode("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    // A lone "\n" and a "\r\n" pair both become one %0D%0A, so the pair is not doubled.
    EXPECT_EQ(MailtoLink::Build("me@x.example", "Hi there", "one\ntwo\r\nthree"),
              "mailto:me@x.example?subject=Hi%20there&body=one%0D%0Atwo%0D%0Athree");
}

using OpenUrlTest = PlatformTest;

TEST_F(OpenUrlTest, OpensUrlsWithASchemeAsOneArgumentAndRefusesTheRest) {
    Load();
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.example/store/apps/dev?id=1&hl=en", true},
        {"https://x.example/$(id);`ls`|cat", true},  // an argv element, never parsed by a shell
        {"mailto:a@b.example", true},
        {"--help", false},
        {"-a https://x.example", false},
        {"/etc/passwd", false},
        {"", false},
        {"1http://x.example", false},
    };
    for (const Case& c : cases) {
        launched.clear();
        sim.log().Clear();
        Application::OpenURL(c.url);
        if (c.opens) {
            EXPECT_THAT(launched, ElementsAre(ElementsAre(SystemOpener::kHandler, c.url))) << c.url;
            EXPECT_EQ(Errors(), 0u);
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
            EXPECT_EQ(sim.log().Count("OpenURL: refused"), 1u) << c.url;
        }
    }
}

TEST(SystemOpener, TheDefaultLauncherSpawnsWithoutAShellAndReportsAMissingProgram) {
    Simulation sim;
    // A shell would run the second element as a command; here it is one argument that the program
    // ignores.
    EXPECT_TRUE(SystemOpener::Spawn({"true", "; exit 1"}));
    EXPECT_FALSE(SystemOpener::Spawn({"cellbreak-no-such-program"}));
    EXPECT_EQ(sim.log().Count("Could not start cellbreak-no-such-program"), 1u);
    EXPECT_FALSE(SystemOpener::Spawn({}));
    SystemOpener::ReapFinished();
}

}  // namespace
