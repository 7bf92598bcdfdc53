// The one place where stb_image's implementation is compiled. Only the
// formats the component offers are built in.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS 65536
#include <stb/stb_image.h>
