// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <vector>

class QWebEngineProfile;

// Every way the engine asks the program something, or tells it what a page
// did: the signals of QWebEnginePage and QWebEngineProfile, the page's
// virtual functions and the settings that let a page use a feature, each with
// the program's answer. Anything a score page does not need is denied. The
// table with the reasons and the tests that show each answer is in
// docs/design/web-engine.md ("The engine's questions"); the test
// tst_pagequestions fails when the Qt in use has a signal, a virtual function
// or a setting that these lists do not name.
namespace PageQuestions {

struct Question
{
    // The signal's or the function's name, as the meta-object or the header
    // has it.
    const char *name;
    // What the program answers, and where.
    const char *answer;
};

// The signals of QWebEnginePage, of the Qt the program is built with.
const std::vector<Question> &pageSignals();
// The virtual functions of QWebEnginePage.
const std::vector<Question> &pageFunctions();
// The signals of QWebEngineProfile.
const std::vector<Question> &profileSignals();

struct Setting
{
    QWebEngineSettings::WebAttribute attribute;
    // The attribute's name in QWebEngineSettings::WebAttribute.
    const char *name;
    bool on;
    // Why it is on or off.
    const char *reason;
};

// Every attribute of QWebEngineSettings, with the value the program gives it.
const std::vector<Setting> &settings();

// Gives the profile the settings above, and turns down what the profile
// itself would hand a page.
void applyTo(QWebEngineProfile *profile);

// A page's console message as one line of the log: every control character,
// line break or direction mark in it shown as an escape, and a message longer
// than maxMessageLength cut there.
QString escapedLine(const QString &message);
constexpr qsizetype maxMessageLength = 500;

// A page's console messages, logged under the category qelhs.page.console,
// which is off unless the user turns it on (QT_LOGGING_RULES), never more
// than maxPerSecond a second: the rest are counted, and how many were left
// out is said with the next message let through.
class ConsoleLog
{
public:
    static constexpr int maxPerSecond = 20;

    void log(QWebEnginePage::JavaScriptConsoleMessageLevel level, const QString &message,
             int lineNumber, const QString &sourceId);

private:
    QElapsedTimer m_second;
    int m_shown = 0;
    qint64 m_leftOut = 0;
};

} // namespace PageQuestions
