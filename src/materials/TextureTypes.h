// The texture types the material editor offers, and what each one shows on
// the surface pattern and color map pages. The record and its file hold the
// English internal name; the list shows the entry from the string table.
#pragma once

#include "frame/strings/StringTable.h"

#include <QList>
#include <QString>

#include <span>

namespace vantorel {

// Which parameters of the pattern page a texture type uses.
struct PatternLayout {
    int centerBoxes = 0; // Center_0.. shown; 0 hides the group with its label
    int scaleBoxes = 0; // TexScale_0.. shown; 0 hides the group
    bool colorMap = false; // the color map strip instead of the "not needed" text
    bool imageFile = false; // the image file frame; off empties the file name
    bool octaves = false;
    bool omega = false;
    bool lambda = false;
    bool turb = false;
    int patternColors = 0; // 0, 1 (Color_1) or 2 (Color_1, Color_2)
};

struct TextureType {
    const char *name; // internal name, stored in records and files
    QString StringTable::*entry; // the list entry the user sees
    PatternLayout layout;
};

// All fifteen, in the order the full list shows them.
std::span<const TextureType> textureTypes();

// The type called name (internal name, exact). Older image names
// ("Cylindrical Image", "Image No Repeat"...) give "Image". nullptr for any
// other name.
const TextureType *textureTypeNamed(const QString &name);
// The type whose translated list entry is text; nullptr when none is.
const TextureType *textureTypeShownAs(const QString &text);

// The list entries for the editor's light and background flags, in order.
// The first one is the entry shown after filling.
QList<const TextureType *> offeredTextureTypes(bool light, bool background);

} // namespace vantorel
