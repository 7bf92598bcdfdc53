// One renderer material: its surface finish, its texture and color map, and
// the name of its .tex file in the material library. A plain record: values
// are stored as given; the file reader and writer are the only logic.
#pragma once

#include <vantorel/Enums.h>
#include <vantorel/Object.h>

#include <array>

namespace vantorel {

class VANTOREL_EXPORT clsMaterial : public Object {
public:
    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Where the material exists (library, drawing, both); kept for the host,
    // never read or written by the component. 0 until the host sets it.
    MaterialLocationType material_location() const { return m_material_location; }
    void setmaterial_location(MaterialLocationType value) { m_material_location = value; }
    // Ambient share of the surface finish, a fraction (0.25 = 25 %).
    double Ambient() const { return m_Ambient; }
    void setAmbient(double value) { m_Ambient = value; }
    // Diffuse share, a fraction.
    double Diffuse() const { return m_Diffuse; }
    void setDiffuse(double value) { m_Diffuse = value; }
    // Reflected (mirror) share, a fraction.
    double Reflected() const { return m_Reflected; }
    void setReflected(double value) { m_Reflected = value; }
    // Strength of the specular highlight, a fraction.
    double PhongCoeff() const { return m_PhongCoeff; }
    void setPhongCoeff(double value) { m_PhongCoeff = value; }
    // Sharpness (exponent) of the specular highlight, not scaled.
    double PhongExp() const { return m_PhongExp; }
    void setPhongExp(double value) { m_PhongExp = value; }
    // Transparency, a fraction.
    double Transparency() const { return m_Transparency; }
    void setTransparency(double value) { m_Transparency = value; }
    // Metallic highlight: 0 off, anything else on.
    int32_t Metallic() const { return m_Metallic; }
    void setMetallic(int32_t value) { m_Metallic = value; }
    // The material's name: its file relative to the library folder, folders
    // separated by a backslash (Woods\Oak.tex).
    QString texturepreset() const { return m_texturepreset; }
    void settexturepreset(const QString &value) { m_texturepreset = value; }
    // Texture type name in English ("Solid Color", "Marble", "Image"...).
    QString TextureType() const { return m_TextureType; }
    void setTextureType(const QString &value) { m_TextureType = value; }
    // Image file of the texture type "Image".
    QString imagefilename() const { return m_imagefilename; }
    void setimagefilename(const QString &value) { m_imagefilename = value; }
    // Number of noise octaves of the procedural textures.
    int32_t Octaves() const { return m_Octaves; }
    void setOctaves(int32_t value) { m_Octaves = value; }
    // Fractal dimension of the noise.
    double Omega() const { return m_Omega; }
    void setOmega(double value) { m_Omega = value; }
    // Lacunarity of the noise.
    double Lambda() const { return m_Lambda; }
    void setLambda(double value) { m_Lambda = value; }
    // Turbulence of the noise.
    double Turb() const { return m_Turb; }
    void setTurb(double value) { m_Turb = value; }
    // The host's identifier of the material in its drawing.
    QString handle() const { return m_handle; }
    void sethandle(const QString &value) { m_handle = value; }
    // Change mark: 1 after load, an edit or a rename; never reset here.
    int32_t edited() const { return m_edited; }
    void setedited(int32_t value) { m_edited = value; }
    // 1 once the user removed the material from the drawing.
    int32_t remove_flag() const { return m_remove_flag; }
    void setremove_flag(int32_t value) { m_remove_flag = value; }

    // x, y, z offset of the texture pattern, idx 0 to 2; run-time error 9
    // for any other index.
    double Center(int32_t idx) const;
    void setCenter(int32_t idx, double value);
    // x, y, z scale of the texture pattern, idx 0 to 2.
    double TexScale(int32_t idx) const;
    void setTexScale(int32_t idx, double value);
    // Positions of the five color map entries (0 to 1), idx 0 to 4.
    double CMapValue(int32_t idx) const;
    void setCMapValue(int32_t idx, double value);
    // Colors (red + 256 green + 65536 blue) of the color map entries, idx 0 to 4.
    int32_t CMapColor(int32_t idx) const;
    void setCMapColor(int32_t idx, int32_t value);

    // load(texturepreset).
    void reload();
    // Accepted for hosts that call it; draws nothing (previews come from the
    // preview engine).
    void showPreview(int32_t hdc, int32_t hwnd);
    // Reads the library file named path (relative, Woods\Oak.tex) into the
    // record; sets texturepreset = path and edited = 1. Never fails: a
    // missing file leaves empty values.
    void load(const QString &path);
    // Writes the record to its library file, adding ".tex" to texturepreset
    // when missing. With prompt_for_overwrite an existing file is replaced
    // only after the user agrees. A failed write leaves the old file whole.
    void save(bool prompt_for_overwrite);

private:
    MaterialLocationType m_material_location = static_cast<MaterialLocationType>(0);
    double m_Ambient = 0.25;
    double m_Diffuse = 0.7;
    double m_Reflected = 0;
    double m_PhongCoeff = 0.25;
    double m_PhongExp = 75;
    double m_Transparency = 0;
    int32_t m_Metallic = 0;
    QString m_texturepreset;
    QString m_TextureType = QStringLiteral("Solid Color");
    QString m_imagefilename;
    int32_t m_Octaves = 6;
    double m_Omega = 0.6;
    double m_Lambda = 2.2;
    double m_Turb = 1.0;
    QString m_handle;
    int32_t m_edited = 0;
    int32_t m_remove_flag = 0;
    std::array<double, 3> m_Center{0, 0, 0};
    std::array<double, 3> m_TexScale{1, 1, 1};
    std::array<double, 5> m_CMapValue{0, 0.25, 0.5, 0.75, 1};
    std::array<int32_t, 5> m_CMapColor{0x000000, 0x404040, 0x808080, 0xBFBFBF, 0xFFFFFF};
};

} // namespace vantorel
