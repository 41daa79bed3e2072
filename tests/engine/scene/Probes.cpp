/*
 * Registers both probe components, so scene files can name them as types.
 */
#include "Probes.h"

namespace scene_test {
REGISTER_COMPONENT(Probe)
REGISTER_COMPONENT(Marker)
}  // namespace scene_test
