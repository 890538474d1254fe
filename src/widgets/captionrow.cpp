// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "captionrow.h"

#include "captionfit.h"
#include "commandbutton.h"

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

void CaptionRow::fit()
{
    if (m_buttons.isEmpty())
        return;
    QList<CaptionFit::Caption> captions;
    for (const CommandButton *button : std::as_const(m_buttons))
        captions << CaptionFit::Caption{button->text(), button->captionRoom().size()};
    const CommandButton *first = m_buttons.constFirst();
    const CaptionFit::Fit fit =
        CaptionFit::fit(first->font(), captions, first->devicePixelRatioF());
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->showCaption(fit.font, fit.shifts.at(i));
}
