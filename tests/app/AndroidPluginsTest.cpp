// The Java side of the native plugins (android/) answers every call the game makes by name: each
// class the game names exists with a static instance(), and every method the game's code calls on a
// plugin object is a public void method there taking that many Strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/ExitDialogPlugin.h"
#include "engine/platform/MailPlugin.h"

namespace {

// A file that can't be opened gives an empty string rather than an error, so callers have to
// notice emptiness themselves.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns a.b.Foo into android/app/src/main/java/a/b/Foo.java. The path is relative, so the tests
// must run from the project's root.
std::filesystem::path JavaFileOf(std::string className) {
    for (char& c : className)
        if (c == '.') c = '/';
    return std::filesystem::path("android/app/src/main/java") / (className + ".java");
}

// Every `.Call("method", a, b, ...)` in the game's sources: the method and its argument count.
std::map<std::string, std::set<int>> CallsInTheGame() {
    std::map<std::string, std::set<int>> calls;
    // Group 1 is the method name, group 2 the rest up to the closing bracket and semicolon. The
    // rest may span lines but not hold a semicolon. The re delimiter is needed because the pattern
    // itself contains a bracket followed by a quote.
    const std::regex call(R"re(\.Call\("(\w+)"([^;]*)\);)re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" || entry.path().string().find("src/engine/") == 0) continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string rest = (*it)[2];
            int args = 0;
            // Each argument follows a comma, as the method name comes first: a rest of ", a, b"
            // gives 2, and an empty rest gives 0.
            for (char c : rest) args += c == ',' ? 1 : 0;
            calls[(*it)[1]].insert(args);
        }
    }
    return calls;
}

// Public void methods of a Java file and how many String parameters each takes.
std::map<std::string, std::set<int>> JavaMethods(const std::string& java) {
    // Holds a set of counts per name, so overloads with different numbers of Strings are all kept.
    std::map<std::string, std::set<int>> methods;
    const std::regex method(R"(public\s+void\s+(\w+)\s*\(([^)]*)\))");
    for (std::sregex_iterator it(java.begin(), java.end(), method), end; it != end; ++it) {
        const std::string params = (*it)[2];
        int strings = 0;
        for (std::size_t at = params.find("String"); at != std::string::npos; at = params.find("String", at + 1)) ++strings;
        // A blank list counts as zero Strings. A list with any other parameter type is left out,
        // so such a method can't satisfy a call.
        const bool onlyStrings = params.find_first_not_of(" \t\n") == std::string::npos ||
                                 std::regex_match(params, std::regex(R"(\s*(String\s+\w+\s*,?\s*)+)"));
        if (onlyStrings) methods[(*it)[1]].insert(strings);
    }
    return methods;
}

TEST(AndroidPlugins, EveryPluginCallOfTheGameHasItsJavaMethod) {
    // Methods of both classes go into one map, so the check below matches by name and count, not
    // by which plugin object receives the call.
    std::map<std::string, std::set<int>> java;
    for (const char* name : {engine::ExitDialogPlugin::kClassName, engine::MailPlugin::kClassName}) {
        const std::string file = JavaFileOf(name).string();
        const std::string text = ReadFile(file);
        ASSERT_FALSE(text.empty()) << "no Java class " << name << " at " << file;
        // Splits at the last dot: a.b.Foo gives the class Foo and the package a.b.
        const std::string simple = std::string(name).substr(std::string(name).rfind('.') + 1);
        const std::string package = std::string(name).substr(0, std::string(name).rfind('.'));
        EXPECT_NE(text.find("package " + package + ";"), std::string::npos) << file;
        EXPECT_TRUE(std::regex_search(text, std::regex("public (final )?class " + simple + "\\b"))) << file;
        EXPECT_TRUE(std::regex_search(text, std::regex("public static " + simple + " instance\\(\\)"))) << file;
        for (auto& [method, counts] : JavaMethods(text)) java[method].insert(counts.begin(), counts.end());
    }
    const auto calls = CallsInTheGame();
    // Without this, a scan that found nothing would leave the loop below empty and the test would
    // pass without checking a call.
    ASSERT_TRUE(calls.count("ShowExitDialog") && calls.count("sendEmail")) << "the game's calls were not found";
    for (const auto& [method, counts] : calls)
        for (int args : counts) {
            auto found = java.find(method);
            EXPECT_TRUE(found != java.end() && found->second.count(args))
                << "the game calls " << method << " with " << args << " argument(s); no Java method matches";
        }
}

TEST(AndroidPlugins, TheManifestStartsAnActivityThatExists) {
    const std::string manifest = ReadFile("android/app/src/main/AndroidManifest.xml");
    std::smatch activity;
    ASSERT_TRUE(std::regex_search(manifest, activity, std::regex(R"re(<activity\s+android:name="([\w.]+)")re")));
    // The manifest must give the full class name, because JavaFileOf builds the path from it
    // alone; a short form such as .Main would become /Main.java, outside the source tree.
    EXPECT_TRUE(std::filesystem::exists(JavaFileOf(activity[1]))) << activity[1];
    EXPECT_NE(manifest.find("sensorLandscape"), std::string::npos);
    EXPECT_NE(manifest.find("0x00030000"), std::string::npos) << "OpenGL ES 3.0";
}

}  // namespace
