// The color picker: the host tells it the color and the description of each
// index of its color table (1 to 255), shows it, and gets back the index the
// user chose. All ColorSelection objects of a thread share one dialog.
#pragma once

#include <vantorel/Object.h>

#include <cstdint>

namespace vantorel {

class VANTOREL_EXPORT ColorSelection : public Object {
public:
    // Runs the one-time component initialisation and loads the dialog (an
    // already loaded dialog keeps its colors).
    ColorSelection();
    ~ColorSelection() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Swatch idx (1 to 255) shows col (red + 256 * green + 65536 * blue)
    // with the tool tip desc; another idx raises run-time error 340.
    void setColor(int32_t idx, int32_t col, const QString &desc);
    // Runs the picker over the desktop; the chosen index, or -1 for none.
    // help_file_name: "vantorel.qch" (see Object.h). A help window opened
    // from the picker stays open after Show returns.
    int32_t Show(const QString &help_file_name);
    // Unloads the dialog: the colors set are discarded.
    void DoUnload();
};

} // namespace vantorel
