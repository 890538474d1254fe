// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "captionrow.h"

#include "commandbutton.h"

#include <algorithm>

// Gives a row of buttons one shared caption font and each its own shift. Every button's
// fitChanged() leads to fit(), which gathers all captions and rooms, has CaptionFit work out the
// result and hands it back through showCaption(). The inputs of the last fit are kept, so a signal
// that changes none of them ends early.
CaptionRow::CaptionRow(std::initializer_list<CommandButton *> buttons, QObject *parent)
    : QObject(parent)
    , m_buttons(buttons)
{
    for (CommandButton *button : buttons) {
        connect(button, &CommandButton::fitChanged, this, &CaptionRow::fit);
        // A button goes only with its window, so the others are not fitted
        // again.
        connect(button, &QObject::destroyed, this, [this, button] { m_buttons.removeOne(button); });
    }
    fit();
}

bool CaptionRow::Inputs::operator==(const Inputs &other) const
{
    return font == other.font && ratio == other.ratio &&
           std::equal(
               captions.cbegin(), captions.cend(), other.captions.cbegin(), other.captions.cend(),
               [](const auto &a, const auto &b) { return a.text == b.text && a.room == b.room; });
}

void CaptionRow::fit()
{
    if (m_buttons.isEmpty())
        return;
    // The first button's font and pixel ratio stand for the whole row.
    const CommandButton *first = m_buttons.constFirst();
    Inputs inputs{{}, first->font(), first->devicePixelRatioF()};
    for (const CommandButton *button : std::as_const(m_buttons))
        inputs.captions << CaptionFit::Caption{button->text(), button->captionRoom().size()};
    // The first fit gets past this, as m_fitted starts without captions.
    if (inputs == m_fitted)
        return;
    const CaptionFit::Fit fit = CaptionFit::fit(inputs.font, inputs.captions, inputs.ratio);
    m_fitted = std::move(inputs);
    // Shifts come in the order of the captions, which is that of m_buttons.
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->showCaption(fit.font, fit.shifts.at(i));
}
