/*
 * Builds the window of the material assignment dialog: a form of fixed size with a paged frame, to
 * which the library page is added first and the mapping page second. The constructor creates both
 * pages and keeps pointers to them; onLoad then chooses the starting page and empties the texture
 * name held by the dialog.
 */
#include "materials/MaterialsPropertiesForm.h"

#include "controls/KavoFrame.h"
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/PagedFrames.h"
#include "materials/MaterialMappingPage.h"
#include "materials/MaterialsPropertiesDialog.h"

namespace vantorel {

namespace {

// Where the tab strip stands and where the selected page goes (twips).
constexpr TwipsRect Strip{120, 120, 5535, 5295};
constexpr double PageLeft = 240, PageTop = 480;
// The page keeps the strip's margin of 240 - 120 = 120 twips at the left, right and bottom, so its
// width is 5535 - 2 * 120 = 5295.
constexpr TwipsRect Page{PageLeft, PageTop, Strip.width - 2 * (PageLeft - Strip.left),
                         Strip.bottom() - PageTop - (PageLeft - Strip.left)};

} // namespace

MaterialsPropertiesForm::MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog)
    : DialogForm(FormName), m_dialog(dialog)
{
    Controls::setTag(this, Sid::MaterialAssignment);
    setFixedSize(Twips::sizeToPixels(9570, 6015));

    m_pages = new PagedFrames(*this, {.stripName = QStringLiteral("TextureTabs"),
                                      .framesName = QStringLiteral("TextureFrames"),
                                      .strip = Strip,
                                      .page = Page,
                                      .hiddenStripTopic = {}});
    m_library = m_pages->addPage(new KavoFrame(this), QStringLiteral("materials.htm"));
    Controls::setTag(m_library, Sid::MaterialLibrary);
    m_mapping = m_pages->addPage(new MaterialMappingPage(this), QStringLiteral("materialmapping.htm"));
}

void MaterialsPropertiesForm::onLoad()
{
    m_pages->selectPage(1);
    m_dialog.textureName.clear();
}

} // namespace vantorel
