// The one place where stb_image's implementation is compiled. Only BMP and
// TGA come from it; JPEG, PNG and TIFF have libraries of their own.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS 65536
#include <stb/stb_image.h>
