// The "Surface Pattern" page of the material editor: the texture type and
// the parameters that type uses. Choosing a type (by the user or by code)
// lays this page and the color map page out for it; the layout also decides
// which pattern color buttons stand for color map entries 0 and 1.
#pragma once

#include "controls/KavoFrame.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel {

class ColorButton;
struct PatternLayout;

class SurfacePatternPage : public KavoFrame {
    Q_OBJECT
public:
    explicit SurfacePatternPage(QWidget *parent = nullptr);

    // Empties the type list and fills it for the editor's light and
    // background flags, showing the first entry; then lays the page out.
    void fillTypeList(bool light, bool background);
    // Lays this page and the color map page out for the entry shown; a text
    // that is no entry leaves them as they are.
    void layOutForShownType();
    // The internal name of the entry shown; "" when it matches none.
    QString TexType() const;
    // Shows the entry of name (older image names show "Image"). False, and
    // nothing changes, for a name the list does not hold.
    bool setTexType(const QString &name);

    // Whether Color_1 and Color_2 stand for color map entries 0 and 1.
    bool firstColorInUse() const { return m_colorInUse[0]; }
    bool secondColorInUse() const { return m_colorInUse[1]; }
    // Pattern color button 1 or 2.
    ColorButton &colorButton(int index) const { return *m_color[index - 1]; }

    QLineEdit &filename() const { return *m_filename; }
    QLineEdit &center(int idx) const { return *m_center[idx]; }
    QLineEdit &texScale(int idx) const { return *m_scale[idx]; }
    QLineEdit &octaves() const { return *m_noise[0].box; }
    QLineEdit &omega() const { return *m_noise[1].box; }
    QLineEdit &lambda() const { return *m_noise[2].box; }
    QLineEdit &turb() const { return *m_noise[3].box; }

Q_SIGNALS:
    // The pages are to be laid out for layout (the type shown changed).
    void layoutChosen(const PatternLayout &layout);
    // Any value of the page changed, by the user or by code.
    void changed();

private:
    struct LabelledBox {
        QLabel *label = nullptr;
        QLineEdit *box = nullptr;
    };

    void build();
    void apply(const PatternLayout &layout);
    void chooseColor(int index);
    void browseForImage();

    QComboBox *m_type = nullptr;
    KavoFrame *m_filenameFrame = nullptr;
    QLineEdit *m_filename = nullptr;
    QLabel *m_centerLabel = nullptr;
    QLabel *m_scaleLabel = nullptr;
    std::array<QLineEdit *, 3> m_center{};
    std::array<QLineEdit *, 3> m_scale{};
    std::array<LabelledBox, 4> m_noise{}; // Octaves, Omega, Lambda, Turb
    KavoFrame *m_colorFrame = nullptr;
    std::array<ColorButton *, 2> m_color{};
    std::array<bool, 2> m_colorInUse{false, false};
};

} // namespace vantorel
