#include "lookuplayout.h"

#include "widgets/twips.h"

namespace LookupLayout {

using FormLayout::Kind;

const std::vector<FormLayout::Row> &controls()
{
    static const std::vector<FormLayout::Row> rows = {
        {"txtUsername2", Kind::TextBox, "Username Here", 3960, 120, 2535, 285, 5},
        {"cmdGet2", Kind::CommandButton, "Get", 6600, 120, 975, 255, 4},
        {"cmdCompare", Kind::CommandButton, "Compare", 2760, 120, 975, 255, 3},
        {"cmdGet", Kind::CommandButton, "Get", 2040, 120, 615, 255, 2},
        {"txtUsername", Kind::TextBox, "Username Here", 120, 120, 1815, 285, 1},
        {"wbHS", Kind::WebView, nullptr, 120, 480, 3615, 6495, 0},
        {"wbc1", Kind::WebView, nullptr, 3960, 480, 3615, 6495, 6},
    };
    return rows;
}

int leftPanelRight()
{
    return Twips::toPixels(3735);
}

int comparePanelLeft()
{
    return Twips::toPixels(3960);
}

int comparePanelRight()
{
    return Twips::toPixels(7575);
}

} // namespace LookupLayout
