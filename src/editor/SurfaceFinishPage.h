// The "Surface Finish" page of the material editor: how much ambient,
// diffuse, reflected and specular light the surface gives back, the size of
// its highlight, its transparency and whether it shines like metal. Each
// share is a slider with a readout of its value.
#pragma once

#include "controls/KavoFrame.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QSlider;

namespace vantorel {

class clsMaterial;

class SurfaceFinishPage : public KavoFrame {
    Q_OBJECT
public:
    explicit SurfaceFinishPage(QWidget *parent = nullptr);

    // Sets the metallic box and each slider from the record (shares × 100,
    // the exponent as it is). A value a slider cannot show puts the slider
    // at the nearest position it has, and is kept as it was loaded until
    // that slider moves.
    void showFinish(const clsMaterial &material);
    // Stores the sliders and the metallic box into the record; a value kept
    // from loading is stored as it was.
    void storeFinish(clsMaterial &material) const;

    QCheckBox &metallic() const { return *m_metallic; }

Q_SIGNALS:
    // A slider or the metallic box changed, by the user or by code.
    void changed();

private:
    struct Row {
        QSlider *slider = nullptr;
        QLabel *readout = nullptr;
        // The record's value when the slider could not show it and has not
        // moved since.
        std::optional<double> kept;
    };
    void showReadout(std::size_t row);

    std::array<Row, 6> m_rows{};
    QCheckBox *m_metallic;
    bool m_showing = false;
};

} // namespace vantorel
