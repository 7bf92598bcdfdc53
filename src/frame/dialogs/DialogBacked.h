// What the public objects with a dialog (MaterialsProperties, Lighting,
// RenderOptions) do alike, written once:
//
//     MaterialsProperties::MaterialsProperties() { Dialog::created(); }
//     void MaterialsProperties::DoUnload() { Dialog::unload(); }
//
// with `using Dialog = DialogBacked<MaterialsPropertiesDialog>;` in the .cpp.
// A public object holds no state of its own: everything lives in the dialog
// object of the thread (see DialogHost.h). The full-dialog Show methods
// reach the dialog through toShow() and return through closingHelp:
//
//     return closingHelp(Dialog::toShow().ShowNormal(help_file_name, nullptr));
#pragma once

#include "frame/Application.h"
#include "frame/Help.h"

namespace vantorel {

// A full-dialog run has ended: the help window it may have opened closes
// with it, and its result goes on to the host.
template <class Result>
Result closingHelp(Result result)
{
    closeHelpWindow();
    return result;
}

template <class DialogObject>
struct DialogBacked {
    // The public object was created: its dialog is loaded, hidden, so its
    // controls are there for the properties to read.
    static void created() { DialogObject::instance().load(); }
    // DoUnload: the form goes; the dialog object's fields stay.
    static void unload() { DialogObject::instance().unload(); }
    // The dialog object of the calling thread.
    static DialogObject &dialog() { return DialogObject::instance(); }
    // The same for a Show: a run that cannot be shown to anyone or comes
    // from the wrong thread is refused here, before the Show prepares the
    // form (the run itself checks again, for the dialogs that open others).
    static DialogObject &toShow()
    {
        Application::ensureCanShow(DialogObject::instance().formName());
        return DialogObject::instance();
    }
    // The same, with the form loaded first (fields that the form's load
    // sets, such as a cleared choice, are right then).
    static DialogObject &loaded()
    {
        DialogObject::instance().form();
        return DialogObject::instance();
    }
};

} // namespace vantorel
