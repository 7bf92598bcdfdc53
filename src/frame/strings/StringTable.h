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
// translation or the English defaults. The comment gives each one's ID.
struct StringTable {
    QString layerName; // 3002 "Layer Name"
    QString materialPreset; // 3003 "Material Preset"
    QString newLight; // 4022 "New Light"
    QString ambient; // 4023 "Ambient"
    QString fill; // 4028 "Fill"
    QString noPreviewAvailableFor; // 5014 "No preview available for"
    QString cylindrical; // 5039 "Cylindrical"
    QString spherical; // 5040 "Spherical"
    QString planar; // 5041 "Planar"
    QString saveMaterialProperties; // 5042 "Save Material Properties"
    QString textureFile; // 5043 "Texture File"
    QString useEntityColor; // 5044 "Use Entity Color"
    QString solidColor; // 5045 "Solid Color"
    QString image; // 5046 "Image"
    QString gradient; // 5047 "Gradient"
    QString grit; // 5048 "Grit"
    QString marble; // 5049 "Marble"
    QString wood; // 5050 "Wood"
    QString checker; // 5051 "Checker"
    QString solidChecker; // 5052 "Solid Checker"
    QString agate; // 5053 "Agate"
    QString bozo; // 5054 "Bozo"
    QString granite; // 5055 "Granite"
    QString onion; // 5056 "Onion"
    QString tile; // 5057 "Tile"
    QString brick; // 5058 "Brick"
    QString textureImageFile; // 5059 "Texture Image File"
    QString imageFiles; // 5060 "Image Files"
    QString patternColors; // 5061 "Pattern Colors"
    QString patternColor; // 5062 "Pattern Color"
    QString noMaterialSelected; // 5063 "No material selected."
    QString plane; // 5117 "Plane"
    QString sphere; // 5118 "Sphere"
    QString cube; // 5119 "Cube"
    QString planeNormalVector; // 5120 "Plane Normal Vector"
    QString cylinderMajorAxis; // 5121 "Cylinder Major Axis"
    QString sphereMajorAxis; // 5122 "Sphere Major Axis"
    QString fileExistsBefore; // 5123 "File '"
    QString fileExistsAfter; // 5124 "' Exists, Do you want to overwrite it?"
    QString textureFiles; // 5125 "Texture Files"
    QString floor; // 6004 "Floor"
    QString floorProperties; // 6025 "Floor Properties"
    QString lowQuality; // 6026 "Low Quality"
    QString mediumQuality; // 6027 "Medium Quality"
    QString highQuality; // 6028 "High Quality"
    QString veryHighQuality; // 6029 "Very High Quality"
    QString renderedImageSaveFile; // 6030 "Rendered Image Save File"
    QString backgroundProperties; // 7001 "Background Properties"
    QString materialAssignment; // 8005 "Material Assignment"
    QString materialEditor; // 8006 "Material Editor"
    QString materialLibrary; // 8007 "Material Library"
    QString clearAssignmentQuestion; // 9000 "Are you sure you'd like to remove the material assignments for this object?"
    QString clearAssignmentTitle; // 9001 "Clear Material Assignment?"
    QString removeMaterialQuestionBefore; // 9002 "Are you sure you'd like to remove the material "
    QString removeMaterialQuestionAfter; // 9003 " from this drawing?"
    QString removeMaterialTitle; // 9004 "Remove Material from Drawing?"
    QString materialNotLoaded; // 9005 "That material is not loaded in the current drawing."
    QString materialNotLoadedTitle; // 9006 "Material Not Loaded"
    QString saveMaterialTitle; // 9007 "Save Material"
    QString timeZonePrefix; // 9008 "UTC"
    QString enterMaterialName; // 9009 "Please enter a name for the new material."
    QString noMaterialNameTitle; // 9010 "No Material Name"
    QString renameKeepsFolder; // 9011 "You may not change the folder location of the material using the rename command."
    QString materialNameErrorTitle; // 9012 "Error in Material Name"
};

// One row of the ID table: an ID, its English default and, for the rows the
// code reads by name, the member of StringTable that loadStringTable fills.
// The build makes the enum Sid from the rows (frame/strings/Sid.h): each ID's
// name is its English text run together (3001 "Select Layer" is
// Sid::SelectLayer), or the row's own name where the text would make a name
// that is long, misleading or taken by another row; the build says which.
struct StringRow {
    int id;
    const char *english;
    QString StringTable::*variable;
    const char *name = nullptr;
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
