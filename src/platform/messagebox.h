#pragma once

#include <QString>

#include <functional>

class QWidget;

// Modal message boxes with one OK button.
class MessageBox
{
public:
    virtual ~MessageBox() = default;

    // A plain message: no icon, and the application's title. Returns when the
    // user has dismissed it. whileShown, if given, runs once the box is on
    // screen, while it waits for the user.
    virtual void inform(const QString &text, const std::function<void()> &whileShown = {}) = 0;

    // A message about something that went wrong, with a warning icon.
    virtual void warn(QWidget *parent, const QString &text) = 0;
};

class DesktopMessageBox final : public MessageBox
{
public:
    // title: the application's title, which every box carries.
    explicit DesktopMessageBox(const QString &title);

    void inform(const QString &text, const std::function<void()> &whileShown = {}) override;
    void warn(QWidget *parent, const QString &text) override;

private:
    QString m_title;
};
