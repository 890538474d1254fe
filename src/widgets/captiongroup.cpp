// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "captiongroup.h"

#include "commandbutton.h"

#include <algorithm>

namespace {

// Whether a is smaller than b, in the unit the fonts were given in.
bool isSmaller(const QFont &a, const QFont &b)
{
    return a.pointSizeF() > 0 ? a.pointSizeF() < b.pointSizeF() : a.pixelSize() < b.pixelSize();
}

bool isSameSize(const QFont &a, const QFont &b)
{
    return a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize();
}

} // namespace

CaptionGroup::CaptionGroup(QObject *parent)
    : QObject(parent)
{
}

CaptionGroup::~CaptionGroup()
{
    // The buttons go on alone, each in the size its own caption needs.
    const QList<CommandButton *> buttons = m_buttons;
    m_buttons.clear();
    for (CommandButton *button : buttons) {
        button->m_group = nullptr;
        button->placeCaption(button->m_ownFont);
    }
}

void CaptionGroup::addButton(CommandButton *button)
{
    if (button->m_group == this)
        return;
    if (button->m_group)
        button->m_group->removeButton(button);
    button->m_group = this;
    m_buttons << button;
    captionFitted(button);
}

void CaptionGroup::removeButton(CommandButton *button)
{
    if (!m_buttons.removeOne(button))
        return;
    button->m_group = nullptr;
    button->placeCaption(button->m_ownFont);
    captionFitted(nullptr);
}

void CaptionGroup::forget(CommandButton *button)
{
    if (m_buttons.removeOne(button))
        captionFitted(nullptr);
}

bool CaptionGroup::isFitted() const
{
    return std::all_of(m_buttons.cbegin(), m_buttons.cend(),
                       [](const CommandButton *button) { return button->isFitted(); });
}

QFont CaptionGroup::smallestOwnFont() const
{
    QFont smallest;
    for (auto button = m_buttons.cbegin(); button != m_buttons.cend(); ++button) {
        const QFont own = (*button)->ownFont();
        if (button == m_buttons.cbegin() || isSmaller(own, smallest))
            smallest = own;
    }
    return smallest;
}

void CaptionGroup::fitChangedCaptions()
{
    const QList<CommandButton *> buttons = m_buttons;
    for (CommandButton *button : buttons) {
        if (!button->isFitted())
            button->fitCaption();
    }
}

void CaptionGroup::captionFitted(CommandButton *fitted)
{
    if (m_buttons.isEmpty())
        return;
    const QFont smallest = smallestOwnFont();
    const bool resized = !isSameSize(smallest, m_smallest);
    m_smallest = smallest;
    // The button just fitted is placed in any case, as its caption, font or
    // size changed; the others only when the shared size moved.
    for (CommandButton *button : std::as_const(m_buttons)) {
        if (resized || button == fitted)
            button->placeCaption(m_smallest);
    }
}
