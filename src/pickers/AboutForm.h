// The controls of the About box: the logo, title, version, description and
// legal notice between two separator lines, and OK.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QLatin1StringView>

class QLabel;

namespace vantorel {

class About;

class AboutForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"About"};

    explicit AboutForm(About &dialog);

    void onLoad() override;
    // Sets the caption, title and version for the full product, or with
    // " Light" after each for the reduced one.
    void showProduct(bool light);

private:
    About &m_dialog;
    QLabel *m_title;
    QLabel *m_version;
    QLabel *m_description;
    QLabel *m_disclaimer;
};

} // namespace vantorel
