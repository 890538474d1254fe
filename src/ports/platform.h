// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

class BrowserLauncher;
class ErrorReporter;
class Messages;
class WebEngine;

// What a window needs of the platform. main() hands the real adapters in;
// tests hand in recording ones.
struct Platform
{
    WebEngine &webEngine;
    Messages &messages;
    BrowserLauncher &browser;
    ErrorReporter &errors;
};
