#pragma once

#include "widgets/formlayout.h"

#include <QString>

#include <vector>

// The lookup window's controls and sizes.
namespace LookupLayout {

// In the order the window creates them.
const std::vector<FormLayout::Row> &controls();

// The client area at start-up, in twips: 3855 by 7095.
constexpr int clientWidthTwips = 3855;
constexpr int clientHeightTwips = 7095;

// Edges of the two panels in the client area, in pixels.
int leftPanelRight();
int comparePanelLeft();
int comparePanelRight();

inline const QString placeholderText()
{
    return QStringLiteral("Username Here");
}

} // namespace LookupLayout
