// stb_image's implementation, for the tests that read screenshots.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
