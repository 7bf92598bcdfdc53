// The lifecycle of the component's dialogs, written once for all of them.
//
// A dialog is two things:
//
//  - the dialog object, one per thread (DialogHostOf::instance()), created on
//    first use and never freed while the library is loaded. It holds what
//    survives unloading: the result of the last run, the help file of the last
//    show, the remembered position and whatever further fields the dialog
//    declares in its own subclass.
//  - the form, a DialogForm subclass holding the controls. load() creates it,
//    translates it (translateForm) and runs its onLoad(); unload() stores the
//    position and destroys it, so every control starts again from its
//    load-time default. form() loads on first access, so a property read or
//    written through an unloaded dialog sees those defaults.
//
// Running: a dialog's own show procedure calls runModal(helpFile, owner),
// which places the form (placeDialog with the remembered position; the public
// Show methods pass a null owner: the host's owner window of OwnerWindow.h,
// else the desktop), stores the help file name and runs the form modally
// until it hides. A run that nobody could see (no display, see
// Application::ensureCanShow) is refused before anything changes. The buttons that end a run store the
// result in the dialog object and hide the form; the form stays loaded, so
// its values remain readable. A title-bar close runs the form's
// onTitleBarClose() and the dialog unloads once the run has returned; so does
// an unload() asked for while the form runs (the About box's OK).
//
// The remembered position (left, top in twips) is stored when the form is
// deactivated, when a run ends and when it is unloaded, but only from a form
// that has been on screen since it was loaded: a form loaded and unloaded
// unseen does not overwrite where the user left the dialog.
//
// Handlers run inside the modal event loop and must not throw: Qt cannot
// carry an exception out of its event loop.
//
// Adding a dialog X: X.h/.cpp hold the dialog object, XForm.h/.cpp the form.
//
//     class LayerDialog : public DialogHostOf<LayerDialog, LayerDialogForm> {
//     public:
//         bool ShowForm(const QString &helpFile, QWidget *owner)
//         { return runModal(helpFile, owner, result); }
//         bool result = false; // survives unloading
//     };
//     class LayerDialogForm : public DialogForm {  // Q_OBJECT
//         static constexpr QLatin1StringView FormName{"LayerDialog"}; // the one spelling
//         explicit LayerDialogForm(LayerDialog &dialog); // : DialogForm(FormName)
//     };
//
// The form builds its controls named and tagged with Sid names
// (Controls::make), keeps typed pointers to them, and places them with
// twips rectangles where their places are fixed (Qt layouts where they are
// left open). Pages behind a tab strip: PagedFrames.h. The public object
// reaches its dialog through DialogBacked.h.
#pragma once

#include "frame/dialogs/DialogForm.h"
#include "frame/dialogs/PlaceDialog.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace vantorel {

class DialogHost {
public:
    enum class Position { Remembered, AlwaysCentred };

    DialogHost(const QString &formName, Position position = Position::Remembered);
    virtual ~DialogHost();
    DialogHost(const DialogHost &) = delete;
    DialogHost &operator=(const DialogHost &) = delete;

    // Whether the form exists.
    bool isLoaded() const { return !m_form.isNull(); }
    // Creates, translates and initialises the form; nothing when loaded.
    // Raises an AutomationError when called off the UI thread.
    void load();
    // Stores the position and destroys the form; nothing when unloaded.
    // While the form runs, it hides the form and unloads when the run ends.
    // Raises the wrong-thread error when called off the UI thread.
    void unload();

    // The position the dialog reopens at; (0, 0) until first stored.
    DialogPosition rememberedPosition() const { return m_position; }
    void setRememberedPosition(DialogPosition position) { m_position = position; }
    // The help file name given to the last run.
    const QString &helpFile() const { return m_helpFile; }
    // The form's class name.
    const QString &formName() const { return m_formName; }

protected:
    // The loaded form; loads it first when needed.
    DialogForm &loadedForm();
    // Places the form, stores helpFile, runs it modally with owner (null: the
    // desktop) until it hides, then unloads it when that was asked for.
    void runModal(const QString &helpFile, QWidget *owner);
    // The same, then the field that holds the run's result.
    template <class Result>
    const Result &runModal(const QString &helpFile, QWidget *owner, const Result &result)
    {
        runModal(helpFile, owner);
        return result;
    }
    // Makes a new form for load().
    virtual std::unique_ptr<DialogForm> createForm() = 0;

private:
    void rememberPosition();

    QString m_formName;
    Position m_positioning;
    DialogPosition m_position;
    QString m_helpFile;
    QPointer<DialogForm> m_form;
    bool m_running = false;
    bool m_unloadAfterRun = false;
};

// The typed face of a dialog: its one instance per thread and its form. The
// form spells the dialog's name once, as Form::FormName.
template <class Derived, class Form>
class DialogHostOf : public DialogHost {
public:
    explicit DialogHostOf(Position position = Position::Remembered) : DialogHost(Form::FormName, position) {}

    // The dialog object of the calling thread.
    static Derived &instance()
    {
        static thread_local Derived dialog;
        return dialog;
    }

    // The loaded form; loads it first when needed.
    Form &form() { return static_cast<Form &>(loadedForm()); }

protected:
    std::unique_ptr<DialogForm> createForm() override
    {
        return std::make_unique<Form>(static_cast<Derived &>(*this));
    }
};

} // namespace vantorel
