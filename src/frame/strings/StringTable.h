// The component's texts: every string ID with its English default, in one
// table. Nothing else in the code spells these texts; code reads them through
// uiString(id) or the string table below (see Strings.h).
//
// This file depends on Qt Core only, so the build's translation tool can
// generate the translators' template from the same table.
#pragma once

#include <QString>

#include <span>

namespace vantorel {

// The 64 texts the code reads by name (list entries, messages, captions set
// at run time), one copy per thread, filled once by loadStringTable from the
// translation or the English defaults. Each one's row in the table
// (StringTable.cpp) gives its ID and English text.
struct StringTable {
    QString layerName;
    QString materialPreset;
    QString newLight;
    QString ambient;
    QString fill;
    QString noPreviewAvailableFor;
    QString cylindrical;
    QString spherical;
    QString planar;
    QString saveMaterialProperties;
    QString textureFile;
    QString useEntityColor;
    QString solidColor;
    QString image;
    QString gradient;
    QString grit;
    QString marble;
    QString wood;
    QString checker;
    QString solidChecker;
    QString agate;
    QString bozo;
    QString granite;
    QString onion;
    QString tile;
    QString brick;
    QString textureImageFile;
    QString imageFiles;
    QString patternColors;
    QString patternColor;
    QString noMaterialSelected;
    QString plane;
    QString sphere;
    QString cube;
    QString planeNormalVector;
    QString cylinderMajorAxis;
    QString sphereMajorAxis;
    QString fileExistsBefore;
    QString fileExistsAfter;
    QString textureFiles;
    QString floor;
    QString floorProperties;
    QString lowQuality;
    QString mediumQuality;
    QString highQuality;
    QString veryHighQuality;
    QString renderedImageSaveFile;
    QString backgroundProperties;
    QString materialAssignment;
    QString materialEditor;
    QString materialLibrary;
    QString clearAssignmentQuestion;
    QString clearAssignmentTitle;
    QString removeMaterialQuestionBefore;
    QString removeMaterialQuestionAfter;
    QString removeMaterialTitle;
    QString materialNotLoaded;
    QString materialNotLoadedTitle;
    QString saveMaterialTitle;
    QString timeZonePrefix;
    QString enterMaterialName;
    QString noMaterialNameTitle;
    QString renameKeepsFolder;
    QString materialNameErrorTitle;
};

// One row of the ID table: an ID, the name code calls it by, its English
// default and, for the rows the code reads through the string table, the
// member of StringTable that loadStringTable fills. The build writes the
// enum Sid (frame/strings/Sid.h) from the rows, repeating each row's name
// (3001 "SelectLayer" is Sid::SelectLayer), and fails on a name that two
// rows share or that is no C++ name. The name stays when the text is
// reworded.
struct StringRow {
    int id;
    const char *name;
    const char *english;
    QString StringTable::*variable = nullptr;
};

// Every row, ordered by ID. IDs 20 and 21 (the dialog font's face and point
// size) are not rows: they have no default, the form keeps its own font.
std::span<const StringRow> stringRows();
// The row of id, or nullptr when the component has no such ID.
const StringRow *findStringRow(int id);

// The IDs that carry the dialog font.
constexpr int FontFaceId = 20;
constexpr int FontSizeId = 21;
// The time-zone prefix: it must stay three characters long in every language,
// because the time-zone list reads its entries by character position.
constexpr int TimeZonePrefixId = 9008;
constexpr int TimeZonePrefixLength = 3;

} // namespace vantorel
