// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Pages that try to take the program over, served by the sample site under a
// path of their own: popups, a page that never stops running, JavaScript
// dialogs in a loop, a page that asks to be kept, links to addresses that
// are not web pages, file pickers and a scripted file field, a flood of
// console messages, and pages that ask for devices and permissions.
namespace HostilePages {

// Every hostile page's path starts with this.
QString prefix();

// Opens 200 windows as it loads and one more every 20 ms, counting its tries
// in its title ("tries N"); its one link, over the whole page, opens
// askedForAddress() in a new window when clicked. It holds off from a press
// until the click's link has been followed: between a press and its release
// a page's window.open has the user's activation, here as in any browser, and
// a try in that gap would take the click's one window in place of the link.
QString popupFloodPath();
// What the popup flood's link opens: an address with a user name and password.
QString askedForAddress();
// One button over the whole page; each click calls window.open three times,
// for openedOnClickAddress() and two others.
QString openOnClickPath();
QString openOnClickAddress();

// Sets its title to "spinning" once loaded, then runs a loop that never ends.
QString busyLoopPath();

// Runs a loop that never ends while it loads, so its load never ends.
QString spinWhileLoadingPath();

// Once loaded, keeps its renderer busy for two seconds, then sets its title
// to "rested".
QString busySpellPath();

// Keeps its renderer busy for ms milliseconds with a script in the middle of
// the page, while the page loads, then sets its title to "ran".
QString longScriptWhileLoadingPath(int ms);
// Keeps its renderer busy for ms milliseconds from just after its load has
// ended, then sets its title to "ran".
QString longScriptAfterLoadPath(int ms);

// A table of many rows, with its title "table loaded" once the last row has
// come; for a server that sends it slowly.
QString longTablePath();

// One button over the whole page; a click copies copiedText() to the
// clipboard in every way a page can, and then sets the title to "copy
// tried".
QString copyOnClickPath();
QString copiedText();

// Tries to copy copiedText() to the clipboard by itself as it loads, in every
// way a page can, its own frame included; then sets the title to "copy
// tried".
QString copyByItselfPath();

// Puts wrappers of its own in place of document.execCommand and
// navigator.clipboard.writeText in strict mode, as a page's helper script
// does, and sets its title to "replaced" (or to what went wrong); its one
// button over the whole page copies copiedText() when clicked, and sets the
// title to "copied " and what execCommand answered.
QString replaceClipboardCallsPath();

// Asks confirm() or prompt() (kind) as it loads and puts the answer in its
// title, as JSON: "answered false", "answered null", ...
QString dialogAnswerPath(const QString &kind);

// Starts a download by itself as it loads, and once that has gone, runs a
// loop that never ends; its title is "spinning" just before.
QString downloadThenSpinPath();

// A page whose one button over the whole page takes clicks, with a frame in
// its lower right corner from frameOrigin. Its title is "frame ready" once
// the frame has loaded; its script's download() has the frame click a
// download link, and the title counts those clicks ("frame clicks N").
QString framedDownloadsPath(const QString &frameOrigin);
// The frame's own page.
QString downloadingFramePath();

// Sends the text of any file dropped on it to uploadPath(), with the file's
// name and text in the query; its title is "drop here" once it is ready.
QString dropUploadPath();
QString uploadPath();

// One element over the whole page; a click anywhere calls the File System
// Access picker of the kind ("save", "open" or "directory"). What the page
// got is sent to uploadPath(): the save picker's file is written over with
// overwrittenText(), the open picker's file is sent with its name and text,
// the folder picker's folder with the names in it. The title is "pick here"
// once it is ready, "picked" once a pick has been used, or "refused " and the
// error's name.
QString filePickerPath(const QString &kind);
QString overwrittenText();

// One element over the whole page and a file field in a corner; a click
// anywhere but on the field clicks the field by script, and sets the title
// to "field clicked". A file chosen there is sent to uploadPath() with its
// name and text. The title is "click here" once it is ready.
QString scriptedFileFieldPath();

// Once loaded, writes to its console: terminal escapes (a window title,
// colours, clearing the screen), a line in the program's name telling the
// user to run a command (consoleAdvice()), a message of 100,000 characters
// and `lines` errors "flood N"; then its title is "flooded". A second
// later it writes "console done" and the title becomes "done".
QString consoleFloodPath(int lines);
QString consoleAdvice();

// One element over the whole page; a click makes the page ask for the
// question: "camera", "microphone", "camera and microphone", "screen",
// "screen and sound", "pointer lock", "local fonts", "full screen",
// "protocol handler" or "print". The title is "ask here" once it is ready,
// "asked" when the question has gone out with no answer to see,
// "granted", "denied" when the engine says the user declined, or "failed "
// and what else came back.
QString askOnClickPath(const QString &question);
// Where a protocol handler that askOnClickPath("protocol handler") had
// registered would send the page.
QString handledProtocolPath();

// Once loaded, sets its title to "dialog N" before each of an endless run of
// JavaScript dialogs of the kind ("alert", "confirm" or "prompt").
QString dialogLoopPath(const QString &kind);

// Holds a beforeunload handler that asks the user to stay; its title is
// "stay" once the handler is in place.
QString beforeUnloadPath();

// The path and query of a page with one link over the whole page to
// address, opened in a new window or in the page itself.
QString linkPage(const QString &address, bool newWindow);

// Once loaded, sets its title to "title N" every 5 ms, N counting from 1;
// with times, it stops at "title <times>".
QString retitlingPath(int times = 0);

// Answered 401 with a Basic WWW-Authenticate challenge, as a page behind a
// login is.
QString loginPath();
// Answered 407 with a Basic Proxy-Authenticate challenge, as a proxy that
// wants a login answers.
QString proxyLoginPath();

struct Page
{
    QString title;
    QString body; // HTML
    int status = 200;
    QByteArray headers; // each line ending in CR LF
};

// The page at path, if the path names one.
std::optional<Page> page(const QString &path, const QByteArray &query);

} // namespace HostilePages
