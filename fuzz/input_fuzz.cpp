// Feeds the input-script reader arbitrary bytes; a script that reads is replayed onto the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = desktop::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                              "fuzz.txt", error);
    if (!script) return 0;
    engine::InputState input;
    for (std::uint64_t frame = 0; !script->finished() && frame < 100000; ++frame) script->Apply(frame, input);
    return 0;
}
