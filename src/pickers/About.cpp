#include "pickers/About.h"

namespace vantorel {

About::About() : DialogHostOf(Position::AlwaysCentred) {}

void About::ShowNormal(QWidget *owner) { show(owner, false); }

void About::ShowLight(QWidget *owner) { show(owner, true); }

void About::show(QWidget *owner, bool light)
{
    // The texts are set afresh for every opening, so the variant never
    // carries over from an earlier one.
    form().showProduct(light);
    runModal(QString(), owner);
}

} // namespace vantorel
