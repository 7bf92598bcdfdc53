// The controls of the color picker: 255 color swatches in three groups, a
// preview of the color under the pointer with its index, Help and Done.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QLatin1StringView>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace vantorel {

class ColorButton;
class ColorDialog;

class ColorDialogForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"ColorDialog"};
    static constexpr int FirstIndex = 1;
    static constexpr int LastIndex = 255;

    explicit ColorDialogForm(ColorDialog &dialog);

    void onLoad() override;
    void onTitleBarClose() override;

    // Swatch idx shows col (red + 256 * green + 65536 * blue) with the tool
    // tip desc. An idx outside 1 to 255 raises the run-time error of a
    // missing control array element.
    void setColor(int32_t idx, int32_t col, const QString &desc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSwatches();
    ColorButton *swatch(QWidget *group, int index, double left, double top, double width, double height);
    void pointAt(int index);
    void chooseTypedIndex();
    void finish(int32_t index);

    ColorDialog &m_dialog;
    // Swatch i at index i; index 0 has none.
    std::array<ColorButton *, LastIndex + 1> m_swatches{};
    QLabel *m_indexLabel;
    ColorButton *m_preview;
    QLineEdit *m_number;
};

} // namespace vantorel
