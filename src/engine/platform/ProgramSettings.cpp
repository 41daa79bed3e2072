/*
 * Holds one process-wide settings pointer, null until installed; installing replaces it without
 * deleting the old object, so ownership stays outside.
 */
#include "engine/platform/ProgramSettings.h"

namespace engine {

namespace {
ProgramSettings*& Installed() {
    static ProgramSettings* settings = nullptr;
    return settings;
}
}  // namespace

ProgramSettings* ProgramSettings::Current() { return Installed(); }
void ProgramSettings::Install(ProgramSettings* settings) { Installed() = settings; }

}  // namespace engine
