// What the public objects with a dialog (MaterialsProperties, Lighting,
// RenderOptions) do alike, written once:
//
//     MaterialsProperties::MaterialsProperties() { Dialog::created(); }
//     void MaterialsProperties::DoUnload() { Dialog::unload(); }
//
// with `using Dialog = DialogBacked<MaterialsPropertiesDialog>;` in the .cpp.
// A public object holds no state of its own: everything lives in the dialog
// object of the thread (see DialogHost.h). A show procedure whose dialog is
// not built yet raises DialogNotBuilt's error instead of running.
#pragma once

#include <QString>

namespace vantorel {

template <class DialogObject>
struct DialogBacked {
    // The public object was created: its dialog is loaded, hidden, so its
    // controls are there for the properties to read.
    static void created() { DialogObject::instance().load(); }
    // DoUnload: the form goes; the dialog object's fields stay.
    static void unload() { DialogObject::instance().unload(); }
    // The dialog object of the calling thread.
    static DialogObject &dialog() { return DialogObject::instance(); }
    // The same, with the form loaded first (fields that the form's load
    // sets, such as a cleared choice, are right then).
    static DialogObject &loaded()
    {
        DialogObject::instance().form();
        return DialogObject::instance();
    }
};

// The error of a member whose dialog is not in this build: 0x80004001 (not
// implemented), source "Class!member", and a description naming the dialog.
class DialogNotBuilt {
public:
    // className as the host knows it; dialog as the description names it
    // ("lighting" for "The lighting dialog is not available in this build.").
    constexpr DialogNotBuilt(const char *className, const char *dialog) : m_className(className), m_dialog(dialog) {}

    [[noreturn]] void raise(const char *member) const;

private:
    const char *m_className;
    const char *m_dialog;
};

} // namespace vantorel
