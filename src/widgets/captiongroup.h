// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QObject>

class CommandButton;

// Command buttons whose captions are drawn in one size: a row of alike
// buttons, side by side and of one height, that a window sets up as it sets
// up a QButtonGroup. Each caption is drawn in the smallest size that any
// caption of the group needs to fit its button, so that one caption with a
// descender or many letters does not stand out from its neighbours.
class CaptionGroup : public QObject
{
    Q_OBJECT

public:
    explicit CaptionGroup(QObject *parent = nullptr);
    ~CaptionGroup() override;

    // A button belongs to one group at most; adding it here takes it out of
    // any other.
    void addButton(CommandButton *button);
    void removeButton(CommandButton *button);

private:
    friend class CommandButton;

    // The size that fits the caption of fitted (nullptr after a removal) has
    // been worked out afresh: the group's size follows, and fitted and every
    // button whose caption that size moves are placed again.
    void captionFitted(CommandButton *fitted);
    // A button of the group is being destroyed.
    void forget(CommandButton *button);
    // Whether every button's own font is the one for its caption now.
    bool isFitted() const;
    // The smallest font that any caption of the group needs as it is now.
    QFont smallestOwnFont() const;
    // Fits every caption that has changed since it was last fitted.
    void fitChangedCaptions();

    QList<CommandButton *> m_buttons;
    // The smallest of the buttons' own caption fonts, whose size they share.
    QFont m_smallest;
};
